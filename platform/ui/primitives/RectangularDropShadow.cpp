#include "platform/ui/primitives/RectangularDropShadow.h"

namespace platform {
namespace {

constexpr int LAYERS = 8;
constexpr double BLUR = 8;
constexpr double DISTANCE = 3;
constexpr double INNERMOST_LAYER_ALPHA = 0.07;

} // namespace

void RectangularDropShadow::updateDisplayList(QSizeF)
{
    graphics().clear();
    for (int layer = 0; layer < LAYERS; ++layer) {
        const double spread = densityPixels(BLUR) * (layer + 1) / LAYERS;
        const double drop = densityPixels(DISTANCE) * (layer + 1) / LAYERS;
        QPainterPath ring = rectPath(bounds().adjusted(-spread, drop - spread, spread, drop + spread),
                                     CornerRadii::all(spread));
        ring.addRect(bounds());
        ring.setFillRule(Qt::OddEvenFill);
        graphics().fill(ring, toColor(0x000000, INNERMOST_LAYER_ALPHA * (LAYERS - layer) / LAYERS));
    }
}

} // namespace platform
