/*
 * Provides make(), which creates a shared object and applies settings to it, and the helpers that
 * produce those settings. Each helper returns a function that captures its arguments and does its
 * work only when make() calls it with the new object. Children are added afterwards through
 * holding(), so a container's own settings have run before it receives its content.
 */
#pragma once

// Builds a display tree in code that looks like the tree:
//
//     setContent({
//         make<VGroup>(with::fill, with::gap(8)).holding({
//             make<Label>(into(_title), with::text("Hello")),
//             make<Button>(with::label("Go"), on(MouseEvent::CLICK, this, &Greeter::go)),
//         }),
//     });
//
// Each argument of `make` is a function that takes the new object, so a lambda serves for all that has no
// name here.

#include "platform/ui/core/UIComponent.h"

namespace platform {

// Adds no data to the shared pointer, so it can be handed on as a plain shared_ptr without loss. T
// needs a setContent() only where holding() is used.
template<class T>
struct Made : std::shared_ptr<T> {
    Made holding(Elements content) const
    {
        // C++ evaluates the object of a member call before its arguments, so a parent is made and
        // its settings applied before the children in the braces are made.
        this->get()->setContent(std::move(content));
        return *this;
    }
};

template<class T>
Made<T> make(const auto&... settings)
{
    // The shared pointer exists before any setting runs, so a setting may ask for shared ownership
    // of the object, as into() does. The fold over the comma applies settings from left to right;
    // of two that set the same property, the later one wins.
    Made<T> object{std::make_shared<T>()};
    (settings(*object), ...);
    return object;
}

/// Keeps the object in a member.
template<class T>
auto into(std::shared_ptr<T>& member)
{
    // Holds a reference to the member, which must therefore outlive the call of make(). The member
    // becomes a further owner of the object.
    return [&member](T& object) { member = shared(&object); };
}

template<class E>
auto on(EventType<E> type, auto* owner, auto handler)
{
    // Copies the owner pointer and the handler, so the handler may be a lambda or a pointer to a
    // member function.
    return [=](EventDispatcher& object) { object.addEventListener(type, owner, handler); };
}

/// Offers the object as a named part of the skin.
auto asPart(auto* skin, std::string_view name)
{
    // The name is kept as a view, here and as a key in the skin, so it must be a literal. In a
    // skin's constructor there is no host yet, and the part is only recorded.
    return [=](UIComponent& object) { skin->setPart(name, &object); };
}

/// Makes `with::name(value)` call `setter(value)`.
#define BUILD_PROPERTY(name, setter)                                                                         \
    auto name(auto value)                                                                                    \
    {                                                                                                        \
        return [value](auto& object) { object.setter(value); };                                              \
    }

namespace with {

// These are settings themselves, not functions that return one, so they are passed without
// parentheses: with::fill, but with::gap(8).
inline constexpr auto fillWidth = [](UIComponent& object) { object.setPercentWidth(100); };
inline constexpr auto fillHeight = [](UIComponent& object) { object.setPercentHeight(100); };
inline constexpr auto fill = [](UIComponent& object) {
    fillWidth(object);
    fillHeight(object);
};
inline constexpr auto centered = [](UIComponent& object) {
    object.setHorizontalCenter(0);
    object.setVerticalCenter(0);
};

// Not made by the macro, since it takes a name as well as a value.
inline auto style(StyleName name, Value value)
{
    return [=](UIComponent& object) { object.setStyle(name, value); };
}

// The setter is looked up only when the setting meets an object, so one name serves every class
// that has such a setter, and a class without it fails to compile at that use. The value is copied
// into the setting. `filling` calls setFill because `fill` is already taken above.
BUILD_PROPERTY(x, setX)
BUILD_PROPERTY(y, setY)
BUILD_PROPERTY(width, setWidth)
BUILD_PROPERTY(height, setHeight)
BUILD_PROPERTY(percentWidth, setPercentWidth)
BUILD_PROPERTY(percentHeight, setPercentHeight)
BUILD_PROPERTY(minWidth, setMinWidth)
BUILD_PROPERTY(maxWidth, setMaxWidth)
BUILD_PROPERTY(minHeight, setMinHeight)
BUILD_PROPERTY(maxHeight, setMaxHeight)
BUILD_PROPERTY(left, setLeft)
BUILD_PROPERTY(right, setRight)
BUILD_PROPERTY(top, setTop)
BUILD_PROPERTY(bottom, setBottom)
BUILD_PROPERTY(horizontalCenter, setHorizontalCenter)
BUILD_PROPERTY(verticalCenter, setVerticalCenter)

BUILD_PROPERTY(visible, setVisible)
BUILD_PROPERTY(present, setPresent)
BUILD_PROPERTY(includeInLayout, setIncludeInLayout)
BUILD_PROPERTY(enabled, setEnabled)
BUILD_PROPERTY(alpha, setAlpha)
BUILD_PROPERTY(filters, setFilters)
BUILD_PROPERTY(mouseEnabled, setMouseEnabled)
BUILD_PROPERTY(mouseChildren, setMouseChildren)
BUILD_PROPERTY(tabEnabled, setTabEnabled)

BUILD_PROPERTY(layout, setLayout)
BUILD_PROPERTY(gap, setGap)
BUILD_PROPERTY(padding, setPadding)
BUILD_PROPERTY(paddingLeft, setPaddingLeft)
BUILD_PROPERTY(paddingRight, setPaddingRight)
BUILD_PROPERTY(paddingTop, setPaddingTop)
BUILD_PROPERTY(paddingBottom, setPaddingBottom)
BUILD_PROPERTY(horizontalAlign, setHorizontalAlign)
BUILD_PROPERTY(verticalAlign, setVerticalAlign)
BUILD_PROPERTY(viewport, setViewport)
BUILD_PROPERTY(dataProvider, setDataProvider)
BUILD_PROPERTY(itemRenderer, setItemRenderer)

BUILD_PROPERTY(text, setText)
BUILD_PROPERTY(label, setLabel)
BUILD_PROPERTY(maxDisplayedLines, setMaxDisplayedLines)
BUILD_PROPERTY(color, setColor)
BUILD_PROPERTY(source, setSource)
BUILD_PROPERTY(scaleMode, setScaleMode)
BUILD_PROPERTY(selected, setSelected)
BUILD_PROPERTY(displayAsPassword, setDisplayAsPassword)
BUILD_PROPERTY(stroke, setStroke)
BUILD_PROPERTY(filling, setFill)

} // namespace with
} // namespace platform
