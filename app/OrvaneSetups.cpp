/*
 * Adjusts the framework's look for four kinds of control: the constructors overwrite single values
 * of the inherited setups, and registerOrvaneSetups() enters one shared object per control class.
 */
#include "app/OrvaneSetups.h"

#include "framework/components/lnf/LnFXBackgroundRect.h"
#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/components/lnf/LnFXTextButton.h"
#include "framework/components/lnf/LnFXTextField.h"
#include "framework/components/lnf/configuration/LnFGUIConfigurationManager.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace orvane {
namespace {

// Collects a control's four corner keys, so that one loop rounds the corners alike. The control
// has to define all four names.
template<class Control>
constexpr std::array RADIUS_KEYS{Control::CFG_KEY_BOTTOM_LEFT_RADIUS_DP,
                                 Control::CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, Control::CFG_KEY_TOP_LEFT_RADIUS_DP,
                                 Control::CFG_KEY_TOP_RIGHT_RADIUS_DP};

} // namespace

OrvaneBackgroundRectCfg::OrvaneBackgroundRectCfg()
{
    for (const char* key : RADIUS_KEYS<LnFXBackgroundRect>)
        internalSetValueFor(key, 1);
    // The border is hidden through zero opacity here, whereas the simple rectangle below has a
    // switch for it.
    internalSetValueFor(LnFXBackgroundRect::CFG_KEY_BORDER_ALPHA, 0);
}

OrvaneSimpleRectCfg::OrvaneSimpleRectCfg()
{
    for (const char* key : RADIUS_KEYS<LnFXSimpleRect>)
        internalSetValueFor(key, 1);
    internalSetValueFor(LnFXSimpleRect::CFG_KEY_SHOW_BORDER, false);
}

OrvaneTextButtonCfg::OrvaneTextButtonCfg()
{
    // Buttons get clearly rounder corners than the rectangles, 5 against 1.
    for (const char* key : RADIUS_KEYS<LnFXTextButton>)
        setValueFor(key, 5);
}

OrvaneTextFieldCfg::OrvaneTextFieldCfg()
{
    // The border colour is fetched by its base theme key, which OrvaneColorTheme has no alias for.
    overrideValues({
        {LnFXTextField::CFG_KEY_BORDER_COLOR, themeColor(BasicsColorTheme::TEXT_AREA_BORDER_COLOR)},
        {LnFXTextField::CFG_KEY_SHOW_BORDER, true},
    });
}

// Runs in pre-initialisation, ahead of the default styles and the first menu.
void registerOrvaneSetups()
{
    auto& registry = LnFGUIConfigurationManager::instance();
    registry.setConfigurationForClass(typeOf<LnFXBackgroundRect>(),
                                      std::make_shared<OrvaneBackgroundRectCfg>());
    registry.setConfigurationForClass(typeOf<LnFXSimpleRect>(), std::make_shared<OrvaneSimpleRectCfg>());
    registry.setConfigurationForClass(typeOf<LnFXTextField>(), std::make_shared<OrvaneTextFieldCfg>());
    registry.setConfigurationForClass(typeOf<LnFXTextButton>(), std::make_shared<OrvaneTextButtonCfg>());
}

} // namespace orvane
