/*
 * Tints an image and derives one of its sides from the other. A new side flag, the READY event and
 * a changed size each lead to applyAutoSize, which sets the automatic side when scale mode and
 * sizes allow it.
 */
#include "framework/components/xtension/XImage.h"

namespace sarvint {

XImage::XImage()
{
    addEventListener(READY, this, &XImage::applyAutoSize);
}

void XImage::setColor(Rgb color)
{
    // Listeners of the change may drop the last reference to the image while the tint is still to
    // be set.
    const auto guard = keepAlive();
    if (changeProperty("color", _color, color))
        setColorTransform(colorTransform().withOffsets(color));
}

void XImage::setAutoSide(Qt::Orientation side, bool on)
{
    _autoSide = on ? std::optional(side) : std::nullopt;
    invalidateSize();
    applyAutoSize();
}

void XImage::applyAutoSize()
{
    if (scaleMode() != ScaleMode::Letterbox || !(sourceWidth() > 0 && sourceHeight() > 0))
        return;
    // A source of 200 by 100 at height 50 gives width 100. While the height is 0 nothing is
    // derived.
    if (autoWidth() && !percentWidth() && height() > 0)
        setWidth(sourceWidth() / sourceHeight() * height());
    else if (autoHeight() && !percentHeight() && width() > 0)
        setHeight(sourceHeight() / sourceWidth() * width());
}

void XImage::reApplyAutoSize()
{
    if (!_autoSide)
        return;
    const auto guard = keepAlive();
    // Taking the flag away keeps applyAutoSize from deriving the side again while the size is
    // being reset.
    const Qt::Orientation side = *std::exchange(_autoSide, std::nullopt);
    const bool wasVisible = visible();
    setVisible(false);
    side == Qt::Horizontal ? setWidth(AUTO) : setHeight(AUTO);
    if (UIComponent* parent = parentComponent())
        parent->validateNow();

    callLater([this, side] { setAutoSide(side, true); });
    if (wasVisible) {
        // The setVisible(false) above also cleared this field, so it is put back for the later
        // call. Another setVisible(false) in the meantime clears it again, and the image stays
        // hidden.
        _internalVisible = true;
        callLater([this] { setInternalVisible(); });
    }
}

void XImage::setSource(std::optional<QString> source)
{
    if (!source)
        applyAutoSize();
    Image::setSource(std::move(source));
}

void XImage::setVisible(bool visible)
{
    _internalVisible = visible;
    Image::setVisible(visible);
}

QSizeF XImage::measure()
{
    // A derived side must not feed back into the side that it was derived from.
    return _autoSide ? SkinnableComponent::measure() : Image::measure();
}

void XImage::sizeChanged(QSizeF former)
{
    Image::sizeChanged(former);
    // Only a side that really differs derives again, which lets the round through setWidth and
    // setHeight come to an end.
    if (former.width() != width())
        setInternalWidth(width());
    if (former.height() != height())
        setInternalHeight(height());
    changeProperty("widthDP", _announcedWidthDP, widthDP());
    changeProperty("heightDP", _announcedHeightDP, heightDP());
}

} // namespace sarvint
