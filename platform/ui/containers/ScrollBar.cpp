/*
 * Draws a thumb that shows where the view lies in its content, and fades the bar out on request.
 * setPosition only stores the values and invalidates; updateDisplayList then sizes and moves the
 * skin part "thumb", which ScrollBarSkin supplies. The bar takes no pointer input.
 */
#include "platform/ui/containers/ScrollBar.h"

#include <cmath>

namespace platform {
namespace {

constexpr double THICKNESS = 4;
constexpr double MIN_THUMB_LENGTH = 36;
constexpr Milliseconds FADE_DELAY = 400ms;
constexpr Milliseconds FADE_DURATION = 250ms;

} // namespace

ScrollBar::ScrollBar(Qt::Orientation axis) : _axis(axis)
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

double ScrollBar::thickness()
{
    return std::round(densityPixels(THICKNESS));
}

void ScrollBar::setPosition(double position, const ScrollRange& range)
{
    _position = position;
    _range = range;
    invalidateDisplayList();
}

void ScrollBar::appear()
{
    // Both must stop first, or a pending or running fade would go on to hide the bar.
    _fadeDelay.stop();
    _fade.stop();
    setAlpha(1);
    setVisible(true);
}

void ScrollBar::fadeOut()
{
    // Repeated calls do not put off a fade that is already waiting or running.
    if (!visible() || _fadeDelay.running() || _fade.running())
        return;
    _fadeDelay.start(FADE_DELAY, [this] {
        _fade.start(
            {1, 0, FADE_DURATION, QEasingCurve::Linear}, [this](double alpha) { setAlpha(alpha); },
            [this] { setVisible(false); });
    });
}

void ScrollBar::updateDisplayList(QSizeF size)
{
    SkinnableComponent::updateDisplayList(size);
    UIComponent* thumb = skinPart("thumb");
    if (!thumb || _range.maximum <= 0)
        return;

    // Content that is pulled beyond an end squeezes the thumb against it.
    const double track = along(_axis, size);
    // With a track and page of 400 and a maximum of 600 the natural length is 160. At position 650
    // the 50 beyond the end leave 110, and the start of 290 keeps the far edge at 400.
    const double within = _range.clamp(_position);
    const double natural =
        std::max(track * _range.page / (_range.page + _range.maximum), densityPixels(MIN_THUMB_LENGTH));
    const double length =
        std::round(std::min(std::max(natural - std::abs(_position - within), 3 * thickness()), track));
    const double start = std::round((track - length) * within / _range.maximum);

    const bool horizontal = _axis == Qt::Horizontal;
    thumb->moveTo(horizontal ? QPointF(start, 0) : QPointF(0, start));
    thumb->setActualSize(horizontal ? QSizeF(length, size.height()) : QSizeF(size.width(), length));
}

QPainterPath ScrollBarThumbSkin::capsule(QSizeF size) const
{
    const QRectF whole({}, size);
    // The radius is half the thickness, which rounds the ends fully; the padding shortens both
    // ends.
    if (_axis == Qt::Horizontal)
        return rectPath(whole.adjusted(_endPadding, 0, -_endPadding, 0), CornerRadii::all(size.height() / 2));
    return rectPath(whole.adjusted(0, _endPadding, 0, -_endPadding), CornerRadii::all(size.width() / 2));
}

void ScrollBarThumbSkin::drawBackground(QSizeF size)
{
    graphics().fill(capsule(size), toColor(0x707070, 0.7));
}

void ScrollBarThumbSkin::updateDisplayList(QSizeF size)
{
    graphics().clear();
    drawBackground(size);
}

void ScrollBarSkin::setThumbSkinClass(const Type& skinClass)
{
    const auto thumb = skinClass.create<Skin>();
    thumb->setCacheAsBitmap(true); // it moves in every scroll frame, and rarely changes
    setContent({thumb});
    setPart("thumb", thumb.get());
}

} // namespace platform
