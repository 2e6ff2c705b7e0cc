#pragma once

#include "platform/ui/core/UIComponent.h"
#include "platform/ui/primitives/Paints.h"

#include <QLineF>

namespace platform {

/// A drawing that is laid out like a component. The pointer passes through it.
class Shape : public UIComponent {
    REFLECT(Shape, "platform.ui", UIComponent)
public:
    Shape() { setMouseEnabled(false); }

    const std::shared_ptr<SolidColorStroke>& stroke() const { return _stroke; }
    const std::shared_ptr<Fill>& fill() const { return _fill; }
    void setStroke(std::shared_ptr<SolidColorStroke> stroke);
    void setFill(std::shared_ptr<Fill> fill);

protected:
    /// The box is the shape's own, less half the stroke on each side: nothing is drawn beyond the bounds.
    virtual QPainterPath outline(const QRectF& box) const = 0;

    QSizeF measure() override;
    void updateDisplayList(QSizeF size) override;
    void paintChanged();

private:
    void follow(Paint* former, Paint* next);

    std::shared_ptr<SolidColorStroke> _stroke;
    std::shared_ptr<Fill> _fill;
};

class Rect : public Shape {
    REFLECT(Rect, "platform.ui", Shape)
public:
    const CornerRadii& radii() const { return _radii; }
    void setRadii(const CornerRadii& radii);
    void setRadius(double radius) { setRadii(CornerRadii::all(radius)); }
    /// One corner, as in `setCornerRadius(&CornerRadii::topLeft, 4)`.
    void setCornerRadius(QSizeF CornerRadii::*corner, double radius);

protected:
    QPainterPath outline(const QRectF& box) const override { return rectPath(box, _radii); }

private:
    CornerRadii _radii;
};

class Ellipse : public Shape {
    REFLECT(Ellipse, "platform.ui", Shape)
protected:
    QPainterPath outline(const QRectF& box) const override { return ellipsePath(box); }
};

/// Across its box, so a line without a height of its own is horizontal.
class Line : public Shape {
    REFLECT(Line, "platform.ui", Shape)
public:
    /// Both ends as fractions of the box; at first from the top left to the bottom right.
    void setEnds(const QLineF& ends);

protected:
    QPainterPath outline(const QRectF& box) const override;

private:
    QLineF _ends{0, 0, 1, 1};
};

} // namespace platform
