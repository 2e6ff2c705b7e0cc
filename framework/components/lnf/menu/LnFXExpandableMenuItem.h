#pragma once

#include "framework/components/lnf/menu/ExpandableMenuItemRendererClassFactory.h"
#include "framework/components/lnf/menu/LnFXMenuItem.h"

namespace sarvint {

/// A menu row with three backgrounds: for an expanded child, for the parent of an expansion, and for the
/// rest. It asks its factory which one it is at each update.
class LnFXExpandableMenuItem : public LnFXMenuItem {
    REFLECT(LnFXExpandableMenuItem, "de.sarvint.components.lnf.menu", LnFXMenuItem)
public:
    // Of these only the two backgrounds have an effect.
    static constexpr auto CFG_KEY_EXPANDED_BACKGROUND_CFG = "EXPANDED_BACKGROUND_CFG";
    static constexpr auto CFG_KEY_EXPANDED_TEXT_COLOR = "EXPANDED_TEXT_COLOR";
    static constexpr auto CFG_KEY_EXPANDED_TEXT_COLOR_OVER = "EXPANDED_TEXT_COLOR_OVER";
    static constexpr auto CFG_KEY_EXPANDED_TEXT_COLOR_DOWN = "EXPANDED_TEXT_COLOR_DOWN";
    static constexpr auto CFG_KEY_EXPANDED_TEXT_MAX_LINES = "EXPANDED_TEXT_TEXT_MAX_LINES";
    static constexpr auto CFG_KEY_EXPANDED_BACKGROUND_DRAW_DROP_SHADOW =
        "EXPANDED_BACKGROUND_DRAW_DROP_SHADOW";
    static constexpr auto CFG_KEY_EXPANDED_ICON_SCALING = "EXPANDED_ICON_SCALING";
    static constexpr auto CFG_KEY_EXPANDED_PARENT_BACKGROUND_CFG = "EXPANDED_PARENTBACKGROUND_CFG";
    static constexpr auto CFG_KEY_EXPANDED_PARENT_TEXT_COLOR = "EXPANDED_PARENT_TEXT_COLOR";
    static constexpr auto CFG_KEY_EXPANDED_PARENT_TEXT_COLOR_OVER = "EXPANDED_PARENT_TEXT_COLOR_OVER";
    static constexpr auto CFG_KEY_EXPANDED_PARENT_TEXT_COLOR_DOWN = "EXPANDED_PARENT_TEXT_COLOR_DOWN";
    static constexpr auto CFG_KEY_EXPANDED_PARENT_TEXT_MAX_LINES = "EXPANDED_PARENT_TEXT_TEXT_MAX_LINES";
    static constexpr auto CFG_KEY_EXPANDED_PARENT_BACKGROUND_DRAW_DROP_SHADOW =
        "EXPANDED_PARENT_BACKGROUND_DRAW_DROP_SHADOW";
    static constexpr auto CFG_KEY_EXPANDED_PARENT_ICON_SCALING = "EXPANDED_PARENT_ICON_SCALING";
    static const QStringList& CFG_KEYS();

    /// Held weakly, since its pool holds the row.
    ExpandableMenuItemRendererClassFactory* factory() const { return _factory.get(); }
    void setFactory(ExpandableMenuItemRendererClassFactory* factory) { _factory = factory; }

    bool shownExpanded() const;
    bool shownAsExpansionParent() const;

protected:
    const QStringList& configurationKeys() const override { return CFG_KEYS(); }
    bool applyGUICfgEntry(const QString& key, const Value& value) override;
    void update() override;
    void updateBackground();

private:
    std::shared_ptr<LnFGUICfg> _standardBackground;
    std::shared_ptr<LnFGUICfg> _expandedBackground;
    std::shared_ptr<LnFGUICfg> _expansionParentBackground;
    Weak<ExpandableMenuItemRendererClassFactory> _factory;
};

} // namespace sarvint
