/*
 * Loads a picture by its path and paints it at the exact number of device dots it covers. Image
 * collects the settings in one Picture; commitProperties loads a changed source and then hands the
 * Picture to the display part. PictureDisplay compares it with the last one and, when painting,
 * fetches a rendering of the right size from the cache. A valid natural size is what marks a
 * picture as loaded.
 */
#include "platform/ui/controls/Image.h"

#include "platform/runtime/logging/Logger.h"
#include "platform/ui/controls/PictureCache.h"
#include "platform/ui/core/Build.h"
#include "platform/ui/display/Stage.h"

#include <QPainter>

#include <cmath>

namespace platform {

void PictureDisplay::show(const Picture& picture)
{
    if (std::exchange(_picture, picture) == picture)
        return;
    // paint only compares sizes, so a rendering of the former picture with the same number of dots
    // would otherwise be kept.
    _rendered = {};
    _opaque = {};
    invalidateSize();
    repaint();
}

void PictureDisplay::paint(QPainter& painter) const
{
    // Indexed by ScaleMode, so the order must match: letterbox, stretch, zoom.
    constexpr std::array FITS{Qt::KeepAspectRatio, Qt::IgnoreAspectRatio, Qt::KeepAspectRatioByExpanding};
    const QSizeF shown = _picture.naturalSize.scaled(size(), FITS[std::size_t(_picture.scaleMode)]);
    const QTransform toDevice = painter.deviceTransform();
    // The length of the transformed horizontal unit, which stays right under rotation. At scale 2
    // a picture shown at 100 by 50 needs 200 by 100 dots.
    const double scale = std::hypot(toDevice.m11(), toDevice.m12());
    const QSize dots = (shown * scale).toSize();
    if (dots.isEmpty())
        return;
    std::optional<RenderedPicture> afresh;
    if (Stage::paintsAfresh())
        afresh = PictureCache::renderAfresh(_picture.source, dots, _picture.smooth);
    else if (_rendered.size() != dots)
        _rendered = PictureCache::instance().picture(_picture.source, dots, _picture.smooth);
    const RenderedPicture& rendered = afresh ? *afresh : _rendered;

    // With zoom the picture can be larger than the box, and the origin turns negative: 150 wide in
    // a box of 100 with a share of 0.5 starts at -25. The intersection below then cuts off what
    // sticks out.
    const QPointF origin(std::round((width() - shown.width()) * shareBefore(_picture.horizontalAlign)),
                         std::round((height() - shown.height()) * shareBefore(_picture.verticalAlign)));
    const QRectF visible = QRectF(origin, QSizeF(dots) / scale) & bounds();
    rendered.paint(painter, visible,
                   QRectF((visible.topLeft() - origin) * scale, visible.size() * scale).toRect());
    // A rendering made afresh serves this one painting and leaves the remembered opaque area
    // untouched.
    if (!afresh)
        _opaque = _rendered.isOpaque() ? visible : QRectF();
}

ImageSkin::ImageSkin()
{
    setContent({make<PictureDisplay>(asPart(this, "imageDisplay"), with::fill)});
}

void Image::setSource(std::optional<QString> source)
{
    const auto guard = keepAlive();
    if (!changeProperty("source", _source, std::move(source)))
        return;
    // Until load runs, the image counts as not loaded, so nobody reads the size of the former
    // picture with the new source.
    _picture.naturalSize = {};
    _sourceChanged = true;
    invalidateProperties();
}

void Image::load()
{
    _picture.source = _source.value_or(QString());
    invalidateSize();
    // No source is a valid state: it brings neither READY nor a warning.
    if (_picture.source.isEmpty())
        return;
    _picture.naturalSize = PictureCache::instance().naturalSize(_picture.source);
    if (isLoaded())
        dispatchEvent(READY);
    else
        logger().warn("The picture {0} cannot be loaded.", _picture.source);
}

void Image::commitProperties()
{
    SkinnableComponent::commitProperties();
    setDimming(enabled() ? 1 : style("disabledAlpha", 0.5));
    // Loading comes before show, so that the display receives the source together with its natural
    // size.
    if (std::exchange(_sourceChanged, false))
        load();
    if (auto* display = skinPart<PictureDisplay>("imageDisplay"))
        display->show(_picture);
}

QSizeF Image::measure()
{
    // A picture of 200 by 100 with an explicit width of 50 asks for a height of 50 * 100 / 200 =
    // 25. If both sides are explicit, the width decides here.
    if (isLoaded() && explicitWidth())
        return {*explicitWidth(), std::round(*explicitWidth() * sourceHeight() / sourceWidth())};
    if (isLoaded() && explicitHeight())
        return {std::round(*explicitHeight() * sourceWidth() / sourceHeight()), *explicitHeight()};
    return SkinnableComponent::measure();
}

} // namespace platform
