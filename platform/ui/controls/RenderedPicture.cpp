#include "platform/ui/controls/RenderedPicture.h"

#include <QPainter>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

/// Shorter runs stay in the bitmap, where they cost less than painting one more piece.
constexpr int LEAST_ROWS_OF_ONE_COLOR = 16;
constexpr int LEAST_COLUMNS_OF_ONE_COLOR = 16;

/// Translucent dots stay in the bitmap, since a fill would round their colour differently.
bool isFillable(QRgb color)
{
    return qAlpha(color) == 255 || color == 0;
}

const QRgb* rowOf(const QImage& image, int row)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(row));
}

/// The row's colour, where all its dots have the same one.
std::optional<QRgb> colorOfRow(const QImage& image, int row)
{
    const QRgb* dots = rowOf(image, row);
    const bool even =
        std::all_of(dots, dots + image.width(), [first = *dots](QRgb dot) { return dot == first; });
    return even && isFillable(*dots) ? std::optional(*dots) : std::nullopt;
}

/// How many columns from the left, or from the right, the rows share in one colour.
int sideOfOneColor(const QImage& image, int top, int bottom, bool fromRight)
{
    const int width = image.width();
    const auto dotAt = [&](int row, int column) {
        return rowOf(image, row)[fromRight ? width - 1 - column : column];
    };
    const QRgb color = dotAt(top, 0);
    if (!isFillable(color))
        return 0;
    int side = width;
    for (int row = top; row < bottom && side > 0; ++row) {
        int column = 0;
        while (column < side && dotAt(row, column) == color)
            ++column;
        side = column;
    }
    return side >= LEAST_COLUMNS_OF_ONE_COLOR ? side : 0;
}

} // namespace

RenderedPicture::RenderedPicture(const QImage& picture) : _size(picture.size()), _opaque(true)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto addFill = [&](const QRect& area, QRgb color) {
        if (color != 0)
            _pieces.push_back({.area = area, .color = color});
        _opaque &= color != 0;
    };
    // Between the runs of rows, the sides that are of one colour are filled as well.
    int bitmapTop = 0;
    const auto addBitmapUpTo = [&](int bottom) {
        if (bottom <= bitmapTop)
            return;
        const int left = sideOfOneColor(image, bitmapTop, bottom, false);
        const int right = left == image.width() ? 0 : sideOfOneColor(image, bitmapTop, bottom, true);
        const QRect area(left, bitmapTop, image.width() - left - right, bottom - bitmapTop);
        if (left > 0)
            addFill({0, area.top(), left, area.height()}, rowOf(image, area.top())[0]);
        if (right > 0)
            addFill({area.right() + 1, area.top(), right, area.height()},
                    rowOf(image, area.top())[image.width() - 1]);
        if (!area.isEmpty()) {
            QPixmap dots = QPixmap::fromImage(image.copy(area));
            _opaque &= !dots.hasAlphaChannel();
            _pieces.push_back({.area = area, .dots = std::move(dots)});
        }
    };
    for (int row = 0; row < image.height();) {
        const auto color = colorOfRow(image, row);
        int end = row + 1;
        while (color && end < image.height() && colorOfRow(image, end) == color)
            ++end;
        if (color && end - row >= LEAST_ROWS_OF_ONE_COLOR) {
            addBitmapUpTo(row);
            addFill({0, row, image.width(), end - row}, *color);
            bitmapTop = end;
        }
        row = end;
    }
    addBitmapUpTo(image.height());
}

qsizetype RenderedPicture::bytes() const
{
    qsizetype bytes = 0;
    for (const Piece& piece : _pieces)
        bytes += qsizetype(piece.dots.width()) * piece.dots.height() * piece.dots.depth() / 8;
    return bytes;
}

void RenderedPicture::paint(QPainter& painter, const QRectF& target, const QRect& source) const
{
    const QTransform toDevice = painter.deviceTransform();
    painter.save();
    QTransform fromDots;
    if (toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0) {
        // Dot for dot on the device's own dots, so that the pieces meet without a seam. A turned or mirrored
        // picture keeps the painter's transform.
        const QPoint origin = toDevice.mapRect(target).topLeft().toPoint() - source.topLeft();
        const double ratio = painter.device()->devicePixelRatio();
        painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.setRenderHint(QPainter::Antialiasing, false);
        fromDots = QTransform::fromTranslate(origin.x(), origin.y());
    } else {
        fromDots = QTransform::fromTranslate(-source.x(), -source.y())
                   * QTransform::fromScale(target.width() / source.width(), target.height() / source.height())
                   * QTransform::fromTranslate(target.x(), target.y());
    }
    for (const Piece& piece : _pieces) {
        const QRect part = source & piece.area;
        if (part.isEmpty())
            continue;
        if (piece.dots.isNull())
            painter.fillRect(fromDots.mapRect(QRectF(part)), QColor::fromRgb(piece.color));
        else
            painter.drawPixmap(fromDots.mapRect(QRectF(part)), piece.dots,
                               part.translated(-piece.area.topLeft()));
    }
    painter.restore();
}

} // namespace platform
