/*
 * Gives a menu row one of three backgrounds, picked afresh at each update by asking the factory
 * where the row's entry stands. Configuration entries are first stored by applyGUICfgEntry, and
 * the choice among them falls when the inherited setGuiConfiguration ends with update(). A row
 * without a factory counts as a standard row.
 */
#include "framework/components/lnf/menu/LnFXExpandableMenuItem.h"

#include "framework/components/lnf/menu/MenuItem.h"

namespace sarvint {

const QStringList& LnFXExpandableMenuItem::CFG_KEYS()
{
    // The inherited setGuiConfiguration asks a configuration for these keys alone, so a key left
    // out of this list never reaches applyGUICfgEntry.
    static const QStringList keys = LnFXMenuItem::CFG_KEYS()
                                    + QStringList{
                                        CFG_KEY_EXPANDED_BACKGROUND_CFG,
                                        CFG_KEY_EXPANDED_TEXT_COLOR,
                                        CFG_KEY_EXPANDED_TEXT_COLOR_OVER,
                                        CFG_KEY_EXPANDED_TEXT_COLOR_DOWN,
                                        CFG_KEY_EXPANDED_TEXT_MAX_LINES,
                                        CFG_KEY_EXPANDED_BACKGROUND_DRAW_DROP_SHADOW,
                                        CFG_KEY_EXPANDED_ICON_SCALING,
                                        CFG_KEY_EXPANDED_PARENT_BACKGROUND_CFG,
                                        CFG_KEY_EXPANDED_PARENT_TEXT_COLOR,
                                        CFG_KEY_EXPANDED_PARENT_TEXT_COLOR_OVER,
                                        CFG_KEY_EXPANDED_PARENT_TEXT_COLOR_DOWN,
                                        CFG_KEY_EXPANDED_PARENT_TEXT_MAX_LINES,
                                        CFG_KEY_EXPANDED_PARENT_BACKGROUND_DRAW_DROP_SHADOW,
                                        CFG_KEY_EXPANDED_PARENT_ICON_SCALING,
                                    };
    return keys;
}

bool LnFXExpandableMenuItem::shownExpanded() const
{
    // The cast yields null for a resource that is no MenuItem, and the factory is then asked about
    // null.
    return _factory && _factory->isInExpandedChild(std::dynamic_pointer_cast<MenuItem>(resource()));
}

bool LnFXExpandableMenuItem::shownAsExpansionParent() const
{
    // updateBackground asks this only after shownExpanded() has said no, so a row for which both
    // hold looks like an expanded child.
    return _factory && _factory->isInExpandedParent(std::dynamic_pointer_cast<MenuItem>(resource()));
}

bool LnFXExpandableMenuItem::applyGUICfgEntry(const QString& key, const Value& value)
{
    auto* background = key == CFG_KEY_BACKGROUND_CFG                   ? &_standardBackground
                       : key == CFG_KEY_EXPANDED_BACKGROUND_CFG        ? &_expandedBackground
                       : key == CFG_KEY_EXPANDED_PARENT_BACKGROUND_CFG ? &_expansionParentBackground
                                                                       : nullptr;
    if (background)
        *background = value.as<std::shared_ptr<LnFGUICfg>>();
    // The base call stands first so that it runs for every key; the other way round, a stored
    // background would cut it short. For EXPANDED_BACKGROUND_CFG the base returns false and the
    // pointer makes the result true, while for EXPANDED_TEXT_COLOR both are false.
    return LnFXMenuItem::applyGUICfgEntry(key, value) || background;
}

void LnFXExpandableMenuItem::update()
{
    LnFXMenuItem::update();
    // Asked again each time, because the row's place depends on its resource and on the factory,
    // not on the configuration alone.
    updateBackground();
}

void LnFXExpandableMenuItem::updateBackground()
{
    const auto& background = shownExpanded()            ? _expandedBackground
                             : shownAsExpansionParent() ? _expansionParentBackground
                                                        : _standardBackground;
    // A kind that was given no configuration leaves the present background in place.
    if (background)
        applyBackground(background);
}

} // namespace sarvint
