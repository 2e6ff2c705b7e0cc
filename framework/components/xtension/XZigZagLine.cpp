/*
 * Draws the torn band: a row of corners at random depths, outlined and filled over a transparent
 * box. The constructor takes its two colours from ComponentColors, and updateDisplayList rebuilds
 * the whole drawing from the fields and the given size.
 */
#include "framework/components/xtension/XZigZagLine.h"

#include "framework/components/xtension/ComponentColors.h"
#include "platform/ui/primitives/Paints.h"

#include <QRandomGenerator>

#include <cmath>

namespace sarvint {

XZigZagLine::XZigZagLine()
    : _lineColor(ComponentColors::atFirstUseOf<XZigZagLine>().border),
      _bgrColor(ComponentColors::atFirstUseOf<XZigZagLine>().background)
{
}

void XZigZagLine::updateDisplayList(QSizeF size)
{
    // Comes before the size check, so that a box shrunk to nothing also loses its old drawing.
    graphics().clear();
    if (size.isEmpty())
        return;

    const QSizeF band = _drawHorizontal ? size : size.transposed();
    int turns = static_cast<int>(band.width() / PIXEL_UNIT * MAX_ZIG_ZAG_TURNS_PER_PIXEL_UNIT);
    // Makes the count even: a width of 250 gives 25, then 26. Below 10 it stays 0, and the loop
    // with its division is skipped.
    turns += turns % 2;

    QList<QPointF> corners{QPointF(0, 0)};
    for (int turn = 0; turn < turns; ++turn)
        corners << QPointF(std::trunc(corners.last().x() + band.width() / turns),
                           band.height() * QRandomGenerator::global()->generateDouble());
    corners << QPointF(band.width(), 0);
    if (!_drawHorizontal)
        std::ranges::transform(corners, corners.begin(), &QPointF::transposed);

    // The whole box, not only the band, takes input and lets a mask through.
    graphics().fill(rectPath(QRectF(QPointF(), size)), Qt::transparent);
    const StrokeStyle line{
        .color = _lineColor, .weight = _lineWeight, .alpha = _lineAlpha, .pixelHinting = true};
    graphics().draw(polygonPath(corners), toColor(_bgrColor, _bgrAlpha), line.pen());
}

} // namespace sarvint
