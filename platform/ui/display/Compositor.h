#pragma once

#include <QGraphicsEffect>
#include <QPainterPath>
#include <QPixmap>

#include <optional>
#include <vector>

namespace platform {

class DisplayObject;

class Compositor;

/// The pictures that effects made in the last fresh paint, each kept with all that it was made from, read
/// anew for each paint: the source to the dot, and the effect's settings. A picture is taken again only where
/// all of that is the same, so it is never stale, but a blur that stays is not worked out again in every
/// frame.
class FreshPictures {
public:
    QPixmap composed(const Compositor& compositor, const QPixmap& source, QPoint origin, double zoom);
    /// Forgets what the paint did not use.
    void paintEnded();

private:
    struct Picture {
        QByteArray settings;
        QImage source;
        QPixmap result;
        bool used = true;
    };
    std::vector<Picture> _pictures;
};

/// Paints the item and those below it on the painter's coordinates, which are the item's own, as Qt's scene
/// does, but with each effect's picture made anew, and without a look at the places and pictures that Qt
/// keeps for its own paints.
void paintAfresh(QPainter& painter, QGraphicsItem& item, FreshPictures& pictures);

/// Draws an object and its children through a bitmap, with its colour transform, filters and mask. The bitmap
/// is worked out again only when one of those or the content changes; moving the object costs nothing.
class Compositor : public QGraphicsEffect {
public:
    explicit Compositor(const DisplayObject& object) : _object(object) {}

    void invalidate();
    /// Where it drew last, on the scene. Qt repaints there only what the object's items cover by themselves.
    QRectF painted() const { return _painted; }
    /// As `draw`, from a picture of the object drawn anew, past the copy that Qt keeps of it, and of which
    /// nothing is kept.
    void drawAfresh(QPainter& painter, FreshPictures& pictures) const;

protected:
    QRectF boundingRectFor(const QRectF& source) const override;
    void draw(QPainter* painter) override;

private:
    int reach() const;
    friend class FreshPictures;
    /// The object's picture of the source, with its colour transform, filters and mask.
    QPixmap composed(const QPixmap& source, QPoint origin, double zoom) const;
    /// All that the picture is made from but the source; none where a filter cannot tell.
    std::optional<QByteArray> settings(QPoint origin, double zoom) const;

    const DisplayObject& _object;
    QPixmap _result;
    QRectF _painted;
    qint64 _sourceKey = 0;
    double _zoom = 1;
};

} // namespace platform
