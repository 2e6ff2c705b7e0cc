#pragma once

#include "framework/components/lnf/list/LnFListItem.h"
#include "framework/components/xtension/filter/XFilters.h"

namespace sarvint {

/// A row with a square icon block and a configured look. Lacking a configurator, it takes on a
/// configuration at once and never asks the registry for one.
class LnFXMenuItem : public LnFListItem {
    REFLECT(LnFXMenuItem, "de.sarvint.components.lnf.menu", LnFListItem)
public:
    static constexpr auto CFG_KEY_BACKGROUND_CFG = "BACKGROUND_CFG";
    static constexpr auto CFG_KEY_TEXT_COLOR = "TEXT_COLOR";
    static constexpr auto CFG_KEY_TEXT_COLOR_OVER = "TEXT_COLOR_OVER"; // no effect
    static constexpr auto CFG_KEY_TEXT_COLOR_DOWN = "TEXT_COLOR_DOWN"; // no effect
    static constexpr auto CFG_KEY_TEXT_MAX_LINES = "TEXT_TEXT_MAX_LINES";
    static constexpr auto CFG_KEY_BACKGROUND_DRAW_DROP_SHADOW = "BACKGROUND_DRAW_DROP_SHADOW";
    static constexpr auto CFG_KEY_ICON_SCALING = "ICON_SCALING";
    static const QStringList& CFG_KEYS();
    static int DROP_SHADOW_STRENGTH_PX();

    LnFXMenuItem();

    const std::shared_ptr<XDropShadowFilter>& filter() const { return _filter; }
    /// Clips the icon block to the shape of the background.
    LnFXSimpleRect& iconCuttingRect() const { return *_iconCuttingRect; }
    XGroup& dummy() const { return *_dummy; }

    void setGuiConfiguration(const std::shared_ptr<LnFGUICfg>& configuration);
    void setCacheAllAsBitmap(bool cache) override;

protected:
    virtual const QStringList& configurationKeys() const { return CFG_KEYS(); }
    /// False for a key or a scale mode that has no effect.
    virtual bool applyGUICfgEntry(const QString& key, const Value& value);
    void applyBackground(const std::shared_ptr<LnFGUICfg>& configuration);
    virtual void onPreinit();

private:
    std::shared_ptr<XDropShadowFilter> _filter;
    std::shared_ptr<LnFXSimpleRect> _iconCuttingRect = make<LnFXSimpleRect>(with::fill);
    std::shared_ptr<XGroup> _dummy = make<XGroup>();
};

} // namespace sarvint
