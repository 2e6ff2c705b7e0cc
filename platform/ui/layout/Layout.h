#pragma once

#include "platform/ui/core/UIComponent.h"

#include <QMarginsF>

namespace platform {

class Group;

/// Lines of equal cells: a form in which the place of any element is known without the others.
struct Grid {
    QMarginsF padding;
    int columns = 1;
    double columnWidth = 0;
    /// None when each row is as high as its element asks.
    std::optional<double> rowHeight;
    double horizontalGap = 0;
    double verticalGap = 0;

    int rowsFor(int elements) const { return (elements + columns - 1) / columns; }
    double leftOf(int column) const { return padding.left() + column * (columnWidth + horizontalGap); }
    double width() const { return leftOf(columns) - horizontalGap + padding.right(); }
    /// For rows that are that high together, each with a gap below it.
    double heightAround(double rows) const
    {
        return padding.top() + std::max(rows - verticalGap, 0.0) + padding.bottom();
    }
};

/// Sizes and places the elements of one group, on whole pixels.
class Layout : public Object {
    REFLECT(Layout, "platform.ui", Object)
public:
    using Items = std::vector<UIComponent*>;

    /// The size that the elements ask for.
    virtual QSizeF measure(const Items& items) const = 0;
    /// Gives the size that the content then has, which may exceed the one given.
    virtual QSizeF arrange(const Items& items, QSizeF size) const = 0;
    /// The layout at that width, for elements like the typical one. A data group whose layout is a grid makes
    /// only the rows in view.
    virtual std::optional<Grid> grid(double /*width*/, QSizeF /*typical*/) const { return std::nullopt; }

protected:
    /// Stores a property of the layout; a new value has the group laid out again.
    template<class T>
    void change(T& field, std::type_identity_t<T> value)
    {
        if (std::exchange(field, value) != value)
            invalidateTarget();
    }

private:
    friend class Group;

    void invalidateTarget();

    Weak<UIComponent> _target;
};

/// The free layout: each element goes by its own anchors, percent size and position.
class BasicLayout : public Layout {
    REFLECT(BasicLayout, "platform.ui", Layout)
public:
    QSizeF measure(const Items& items) const override;
    QSizeF arrange(const Items& items, QSizeF size) const override;
};

inline double along(Qt::Orientation axis, QSizeF size)
{
    return axis == Qt::Horizontal ? size.width() : size.height();
}
inline double along(Qt::Orientation axis, QPointF point)
{
    return axis == Qt::Horizontal ? point.x() : point.y();
}

} // namespace platform
