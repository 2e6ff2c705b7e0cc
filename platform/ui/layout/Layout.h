#pragma once

#include "platform/ui/core/UIComponent.h"

namespace platform {

class Group;

/// Sizes and places the elements of one group, on whole pixels.
class Layout : public Object {
    REFLECT(Layout, "platform.ui", Object)
public:
    using Items = std::vector<UIComponent*>;

    /// The size that the elements ask for.
    virtual QSizeF measure(const Items& items) const = 0;
    /// Gives the size that the content then has, which may exceed the one given.
    virtual QSizeF arrange(const Items& items, QSizeF size) const = 0;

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
