#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Value.h"

#include <QStringList>

namespace sarvint {

/// Colours by name, as one value of a theme.
class ColorMap : public Object {
public:
    /// A name that is given twice keeps its first colour.
    ColorMap(const QStringList& names, const std::vector<Rgb>& colors);

    /// 0 for an unknown name.
    Rgb getColorFor(const QString& name) const;

private:
    std::map<QString, Rgb> _colors;
};

/// Colours, alphas, flags and colour maps by key.
class ColorTheme : public Object {
    REFLECT(ColorTheme, "de.sarvint.configuration.theme", Object)

public:
    /// The dependencies are the theme classes that must lie beneath this theme, as `&typeOf<Theme>()`.
    explicit ColorTheme(std::vector<const Type*> dependencies = {});

    const std::vector<const Type*>& dependencies() const { return _dependencies; }

    /// Replaces the value that the key had.
    void add(const QString& key, Value value);
    void addAll(std::initializer_list<std::pair<const char*, Value>> entries);

    bool hasKey(const QString& key) const { return _values.contains(key); }
    /// Null for a key that the theme lacks.
    Value itemFor(const QString& key) const;
    QStringList keys() const;

private:
    std::vector<const Type*> _dependencies;
    ValueMap _values;
};

} // namespace sarvint
