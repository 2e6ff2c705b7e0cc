/*
 * Stores the styles declared for classes and the global defaults, and answers lookups by name.
 * Both kinds live in small sets searched from front to back. A set reports whether it really
 * changed, and only then is the current stage told to refresh all styles.
 */
#include "platform/ui/core/Styles.h"

#include "platform/runtime/system/Device.h"
#include "platform/ui/display/Stage.h"

#include <algorithm>

namespace platform {
namespace {

// A name missing here is not taken from a parent.
constexpr StyleName INHERITING[] = {
    "accentColor",
    "chromeColor",
    "color",
    "disabledColor",
    "focusColor",
    "focusedTextSelectionColor",
    "fontAntiAliasType",
    "fontSize",
    "fontStyle",
    "fontThickness",
    "fontWeight",
    "inactiveTextSelectionColor",
    "interactionMode",
    "textAlign",
    "textDecoration",
    "textIndent",
    "unfocusedTextSelectionColor",
};

void notifyStage()
{
    if (Stage* stage = Stage::current())
        stage->notifyStyleChanged({});
}

} // namespace

double densityPixels(double units)
{
    // Not rounded: 15 units at 240 dpi give 22.5, so callers round where they need whole pixels.
    return units * Device::current().dpi / 160;
}

const Value* StyleSet::find(StyleName name) const
{
    for (const auto& entry : _values) {
        if (entry.first == name)
            return &entry.second;
    }
    // A pointer returned above holds only until the next set(), which may move the entries.
    return nullptr;
}

bool StyleSet::set(StyleName name, Value value)
{
    const Value* current = find(name);
    // Unsetting a style that is not set counts as no change.
    if (current ? *current == value : value.isNull())
        return false;
    std::erase_if(_values, [&](const auto& entry) { return entry.first == name; });
    if (!value.isNull())
        _values.emplace_back(name, std::move(value));
    return true;
}

StyleManager::StyleManager()
{
    // Written straight to the set, so no stage is notified while the manager is being made.
    _global.set("color", 0x000000);
    _global.set("focusColor", 0x1A73E8);
    _global.set("fontSize", std::round(densityPixels(16)));
    _global.set("interactionMode", "touch");
}

StyleManager& StyleManager::instance()
{
    // Never destroyed, so it can still be used while other static objects are torn down.
    static auto& manager = *new StyleManager;
    return manager;
}

bool StyleManager::isInheriting(StyleName name)
{
    return std::ranges::find(INHERITING, name) != std::end(INHERITING);
}

void StyleManager::setClassStyle(const Type& type, StyleName name, Value value)
{
    if (_declarations[&type].set(name, std::move(value)))
        notifyStage();
}

const Value* StyleManager::classStyle(const Type& type, StyleName name) const
{
    // First finds out whether any class declares the style; if none does, the ancestry is not
    // walked.
    for (const auto& [declared, styles] : _declarations) {
        if (!styles.find(name))
            continue;
        // Few styles are declared for any class at all, so the ancestry is rarely walked.
        for (const Type* candidate = &type; candidate; candidate = candidate->base()) {
            const auto entry = _declarations.find(candidate);
            if (const Value* value = entry == _declarations.end() ? nullptr : entry->second.find(name))
                return value;
        }
        // The walk does not depend on which declaration led to it, so one is enough.
        break;
    }
    return nullptr;
}

void StyleManager::setGlobalStyle(StyleName name, Value value)
{
    if (_global.set(name, std::move(value)))
        notifyStage();
}

} // namespace platform
