#pragma once

#include <QPixmap>
#include <QRgb>

#include <vector>

class QPainter;

namespace platform {

/// A picture in dots. Runs of rows in one opaque colour, which a background has many of, are kept as that
/// colour, and so are the sides of one colour beside what lies between them: filling reads no memory, and
/// holds none. What is wholly transparent is left out.
class RenderedPicture {
public:
    RenderedPicture() = default;
    explicit RenderedPicture(const QImage& image);

    QSize size() const { return _size; }
    /// Whether every dot is opaque.
    bool isOpaque() const { return _opaque; }
    /// What its bitmaps hold.
    qsizetype bytes() const;

    /// Paints the dots of `source` into `target`, on the painter's coordinates, as drawing the whole picture
    /// as one bitmap would.
    void paint(QPainter& painter, const QRectF& target, const QRect& source) const;

private:
    /// In `color` where `dots` is null.
    struct Piece {
        QRect area;
        QRgb color = 0;
        QPixmap dots;
    };

    QSize _size;
    std::vector<Piece> _pieces;
    bool _opaque = false;
};

} // namespace platform
