/*
 * Provides the two look-up tables of a theme: fixed names to colours, and keys to values of mixed
 * kinds. A missing key yields null instead of an error, which is what lets ColorProvider::lookUp
 * continue with the theme beneath.
 */
#include "framework/configuration/theme/ColorTheme.h"

#include "platform/runtime/core/Error.h"

#include <ranges>

namespace sarvint {

ColorMap::ColorMap(const QStringList& names, const std::vector<Rgb>& colors)
{
    if (names.size() != std::ssize(colors))
        throw ArgumentError("invalid arguments - keys and values must be non-null arrays with same length");
    for (qsizetype i = 0; i < names.size(); ++i)
        _colors.try_emplace(names[i], colors[i]);
}

Rgb ColorMap::getColorFor(const QString& name) const
{
    const auto entry = _colors.find(name);
    // A name that was given the colour 0 returns the same, so callers cannot tell it from an
    // unknown one.
    return entry != _colors.end() ? entry->second : 0;
}

ColorTheme::ColorTheme(std::vector<const Type*> dependencies) : _dependencies(std::move(dependencies)) {}

void ColorTheme::add(const QString& key, Value value)
{
    _values[key] = std::move(value);
}

void ColorTheme::addAll(std::initializer_list<std::pair<const char*, Value>> entries)
{
    // Goes through add, so of two entries with the same key the later one stays.
    for (const auto& [key, value] : entries)
        add(key, value);
}

Value ColorTheme::itemFor(const QString& key) const
{
    const auto entry = _values.find(key);
    return entry != _values.end() ? entry->second : Value();
}

QStringList ColorTheme::keys() const
{
    const auto keys = std::views::keys(_values);
    return {keys.begin(), keys.end()};
}

} // namespace sarvint
