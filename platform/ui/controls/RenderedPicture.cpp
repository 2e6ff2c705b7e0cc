#include "platform/ui/controls/RenderedPicture.h"

#include <QPainter>

#include <algorithm>
#include <functional>
#include <optional>

namespace platform {
namespace {

/// Shorter runs stay in the bitmap, where they cost less than painting one more piece.
constexpr int LEAST_ROWS_OF_ONE_COLOR = 16;

/// The row's colour, where all its dots have the same one.
std::optional<QRgb> colorOfRow(const QImage& image, int row)
{
    const auto* dots = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    const auto* end = dots + image.width();
    return std::all_of(dots, end, [first = *dots](QRgb dot) { return dot == first; }) ? std::optional(*dots)
                                                                                      : std::nullopt;
}

} // namespace

RenderedPicture::RenderedPicture(const QImage& picture) : _size(picture.size()), _opaque(true)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Translucent rows of one colour stay dots, since a fill would round their colour differently.
    const auto runAt = [&](int row) -> std::optional<QRgb> {
        const auto color = colorOfRow(image, row);
        return color && (qAlpha(*color) == 255 || *color == 0) ? color : std::nullopt;
    };
    int bitmapTop = 0;
    const auto addBitmapUpTo = [&](int row) {
        if (row > bitmapTop) {
            QPixmap dots = QPixmap::fromImage(image.copy(0, bitmapTop, image.width(), row - bitmapTop));
            _opaque &= !dots.hasAlphaChannel();
            _bands.push_back({.top = bitmapTop, .height = row - bitmapTop, .dots = std::move(dots)});
        }
    };
    for (int row = 0; row < image.height();) {
        const auto color = runAt(row);
        int end = row + 1;
        while (color && end < image.height() && runAt(end) == color)
            ++end;
        if (color && end - row >= LEAST_ROWS_OF_ONE_COLOR) {
            addBitmapUpTo(row);
            if (*color != 0)
                _bands.push_back({.top = row, .height = end - row, .color = *color});
            _opaque &= *color != 0;
            bitmapTop = end;
        }
        row = end;
    }
    addBitmapUpTo(image.height());
}

qsizetype RenderedPicture::bytes() const
{
    qsizetype bytes = 0;
    for (const Band& band : _bands)
        bytes += qsizetype(band.dots.width()) * band.dots.height() * band.dots.depth() / 8;
    return bytes;
}

void RenderedPicture::paint(QPainter& painter, const QRectF& target, const QRect& source) const
{
    const QTransform toDevice = painter.deviceTransform();
    painter.save();
    std::function<QRectF(const QRect&)> place;
    if (toDevice.type() <= QTransform::TxScale) {
        // Dot for dot on the device's own dots, so that the pieces meet without a seam.
        const QPoint origin = toDevice.mapRect(target).topLeft().toPoint() - source.topLeft();
        const double ratio = painter.device()->devicePixelRatio();
        painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.setRenderHint(QPainter::Antialiasing, false);
        place = [origin](const QRect& dots) { return QRectF(dots.translated(origin)); };
    } else {
        const double scaleX = target.width() / source.width();
        const double scaleY = target.height() / source.height();
        place = [&](const QRect& dots) {
            return QRectF(target.x() + (dots.x() - source.x()) * scaleX,
                          target.y() + (dots.y() - source.y()) * scaleY, dots.width() * scaleX,
                          dots.height() * scaleY);
        };
    }
    for (const Band& band : _bands) {
        const QRect part = source & QRect(0, band.top, _size.width(), band.height);
        if (part.isEmpty())
            continue;
        if (band.dots.isNull())
            painter.fillRect(place(part), QColor::fromRgb(band.color));
        else
            painter.drawPixmap(place(part), band.dots, part.translated(0, -band.top));
    }
    painter.restore();
}

} // namespace platform
