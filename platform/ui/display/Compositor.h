#pragma once

#include <QGraphicsEffect>
#include <QPainterPath>
#include <QPixmap>

namespace platform {

class DisplayObject;

/// Draws an object and its children through a bitmap, with its colour transform, filters and mask. The bitmap
/// is worked out again only when one of those or the content changes; moving the object costs nothing.
class Compositor : public QGraphicsEffect {
public:
    explicit Compositor(const DisplayObject& object) : _object(object) {}

    void invalidate();
    /// Where it drew last, on the scene. Qt repaints there only what the object's items cover by themselves.
    QRectF painted() const { return _painted; }

protected:
    QRectF boundingRectFor(const QRectF& source) const override;
    void draw(QPainter* painter) override;

private:
    int reach() const;
    void compose(const QPixmap& source, QPoint origin);

    const DisplayObject& _object;
    QPixmap _result;
    QRectF _painted;
    qint64 _sourceKey = 0;
    double _zoom = 1;
};

} // namespace platform
