#pragma once

#include "platform/runtime/core/Value.h"

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>

#include <functional>
#include <vector>

class QImage;
class QPainter;
class QPixmap;

namespace platform {

QColor toColor(Rgb rgb, double alpha = 1);

/// The horizontal and vertical radius of each corner.
struct CornerRadii {
    QSizeF topLeft{0, 0};
    QSizeF topRight{0, 0};
    QSizeF bottomLeft{0, 0};
    QSizeF bottomRight{0, 0};

    static CornerRadii all(double radius) { return circular(radius, radius, radius, radius); }
    static CornerRadii circular(double topLeft, double topRight, double bottomLeft, double bottomRight);

    bool operator==(const CornerRadii&) const = default;
};

/// Empty for a rectangle without area. A radius is limited to half the shorter side.
QPainterPath rectPath(const QRectF& rect, const CornerRadii& radii = {});
QPainterPath ellipsePath(const QRectF& rect);
QPainterPath polygonPath(const QList<QPointF>& corners);

/// Fills a rectangle. One that lies on whole dots of the device is filled without smoothing: Qt's smoothed
/// fill gives such a box's edge dots a coverage that depends on the clip, so a repaint of a part would differ
/// from a paint of the whole. Elsewhere the painter's own hints hold.
void fillBox(QPainter& painter, const QRectF& box, const QBrush& fill);

/// The widest and the highest layer, in dots, that a translucent fill has been blended through so far.
QSize largestLayer();

/// Draws a bitmap at its own size. Where the painter only moves it, dot for dot: smoothing could change
/// nothing there, but would make Qt blend on the threads of its pool instead of blitting on this one. So
/// would a repaint of several parts, through which the bitmap is drawn part by part.
void blit(QPainter& painter, QPointF topLeft, const QPixmap& bitmap);
void blit(QPainter& painter, QPointF topLeft, const QImage& bitmap);

/// The vector drawing of a display object. It stays until it is cleared; later shapes lie on top.
class Graphics {
public:
    struct Shape {
        QPainterPath path;
        QBrush fill;
        QPen stroke{Qt::NoPen};
    };

    explicit Graphics(std::function<void()> changed) : _changed(std::move(changed)) {}

    void clear();
    void draw(QPainterPath path, QBrush fill, QPen stroke);
    void fill(QPainterPath path, QBrush fill) { draw(std::move(path), std::move(fill), Qt::NoPen); }
    void stroke(QPainterPath path, QPen stroke) { draw(std::move(path), Qt::NoBrush, std::move(stroke)); }

    const std::vector<Shape>& shapes() const { return _shapes; }
    const QRectF& bounds() const { return _bounds; }
    /// All that is filled, however transparently.
    QPainterPath filledArea() const;
    /// The largest rectangle on whole pixels that a shape fills with an opaque colour.
    QRectF opaqueBounds() const;
    bool contains(QPointF point) const;

    void paint(QPainter& painter) const;

private:
    std::vector<Shape> _shapes;
    QRectF _bounds;
    std::function<void()> _changed;
};

} // namespace platform
