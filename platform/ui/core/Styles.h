#pragma once

#include "platform/runtime/core/Value.h"

#include <map>
#include <string_view>
#include <vector>

namespace platform {

/// A string literal. In a change notice the empty name stands for all styles.
using StyleName = std::string_view;

enum class HorizontalAlign { Left, Center, Right, Justify };
constexpr auto wordsOf(HorizontalAlign)
{
    return std::array{"left", "center", "right", "justify"};
}

enum class VerticalAlign { Top, Middle, Bottom, Justify };
constexpr auto wordsOf(VerticalAlign)
{
    return std::array{"top", "middle", "bottom", "justify"};
}

/// The share of the spare room that goes before what is aligned.
template<class Align>
constexpr double shareBefore(Align align)
{
    return std::array{0.0, 0.5, 1.0, 0.0}[static_cast<std::size_t>(align)];
}

/// The platform's own measures (touch targets, default skins) in the device's pixels; the unit is 1/160 inch.
double densityPixels(double units);

/// A handful of named values.
class StyleSet {
public:
    /// Null when the style is not set.
    const Value* find(StyleName name) const;
    /// The null value unsets. False when nothing changed.
    bool set(StyleName name, Value value);

private:
    std::vector<std::pair<StyleName, Value>> _values;
};

/// The styles that are not set on a single component. A component looks for a style in itself, then in the
/// declarations of its class and its bases, then (an inheriting style) in its parent, and last among the
/// globals.
class StyleManager {
public:
    static StyleManager& instance();

    /// Text styles and a few colours pass from a parent to its children.
    static bool isInheriting(StyleName name);

    void setClassStyle(const Type& type, StyleName name, Value value);
    const Value* classStyle(const Type& type, StyleName name) const;
    void setGlobalStyle(StyleName name, Value value);
    const Value* globalStyle(StyleName name) const { return _global.find(name); }

private:
    StyleManager();

    std::map<const Type*, StyleSet> _declarations;
    StyleSet _global;
};

} // namespace platform
