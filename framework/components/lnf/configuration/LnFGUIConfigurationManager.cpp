#include "framework/components/lnf/configuration/LnFGUIConfigurationManager.h"

#include "framework/components/lnf/LnFXActionBar.h"
#include "framework/components/lnf/LnFXBackgroundRect.h"
#include "framework/components/lnf/LnFXBorderContainer.h"
#include "framework/components/lnf/LnFXCheckBox.h"
#include "framework/components/lnf/LnFXComboBox.h"
#include "framework/components/lnf/LnFXGradientBackgroundRect.h"
#include "framework/components/lnf/LnFXImageButton.h"
#include "framework/components/lnf/LnFXLabel.h"
#include "framework/components/lnf/LnFXRadioButton.h"
#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/components/lnf/LnFXTextButton.h"
#include "framework/components/lnf/LnFXTextField.h"
#include "framework/components/lnf/LnFXTileButton.h"
#include "framework/components/lnf/LnFXToggleSwitch.h"
#include "framework/components/lnf/configuration/setups/LnFMessagePopupCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXActionBarCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXAppMenuPopupPluginCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXBackgroundRectCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXBorderContainerCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXCheckBoxCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXComboBoxCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXExpandableMenuItemCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXGradientBackgroundRectCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXImageButtonCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXLabelCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXMenuItemCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXRadioButtonCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXSimpleRectCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXTextButtonCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXTextFieldCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXTileButtonCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXToggleSwitchCfg.h"
#include "framework/components/lnf/menu/LnFXExpandableMenuItem.h"
#include "framework/components/lnf/menu/LnFXMenuItem.h"
#include "framework/components/lnf/skins/LnFScrollBarSkins.h"
#include "framework/shell/popup/LnFMessagePopup.h"
#include "framework/shell/popup/LnFXAppMenuPopupPlugin.h"

namespace sarvint {
namespace {

struct Default {
    const Type& (*control)();
    const Type& (*setup)();
};

constexpr Default DEFAULTS[] = {
    {typeOf<LnFXBorderContainer>, typeOf<LnFXBorderContainerCfg>},
    {typeOf<LnFXTileButton>, typeOf<LnFXTileButtonCfg>},
    {typeOf<LnFXBackgroundRect>, typeOf<LnFXBackgroundRectCfg>},
    {typeOf<LnFXGradientBackgroundRect>, typeOf<LnFXGradientBackgroundRectCfg>},
    {typeOf<LnFXTextButton>, typeOf<LnFXTextButtonCfg>},
    {typeOf<LnFXImageButton>, typeOf<LnFXImageButtonCfg>},
    {typeOf<LnFXTextArea>, typeOf<LnFXTextAreaCfg>},
    {typeOf<LnFXTextField>, typeOf<LnFXTextFieldCfg>},
    {typeOf<LnFXAppMenuPopupPlugin>, typeOf<LnFXAppMenuPopupPluginCfg>},
    {typeOf<LnFXLabel>, typeOf<LnFXLabelCfg>},
    {typeOf<LnFXActionBar>, typeOf<LnFXActionBarCfg>},
    {typeOf<LnFXToggleSwitch>, typeOf<LnFXToggleSwitchCfg>},
    {typeOf<LnFXRadioButton>, typeOf<LnFXRadioButtonCfg>},
    {typeOf<LnFXCheckBox>, typeOf<LnFXCheckBoxCfg>},
    {typeOf<LnFMessagePopup>, typeOf<LnFMessagePopupCfg>},
    {typeOf<LnFXSimpleRect>, typeOf<LnFXSimpleRectCfg>},
    {typeOf<LnFXComboBox>, typeOf<LnFXComboBoxCfg>},
    {typeOf<LnFXMenuItem>, typeOf<LnFXMenuItemCfg>},
    {typeOf<LnFXExpandableMenuItem>, typeOf<LnFXExpandableMenuItemCfg>},
};

} // namespace

LnFGUIConfigurationManager& LnFGUIConfigurationManager::instance()
{
    static auto& manager = *new LnFGUIConfigurationManager;
    return manager;
}

std::shared_ptr<LnFGUICfg>
LnFGUIConfigurationManager::getConfigurationForClass(const Type& controlClass) const
{
    return _configurations.value(controlClass.name());
}

bool LnFGUIConfigurationManager::setConfigurationForClass(const Type& controlClass,
                                                          std::shared_ptr<LnFGUICfg> configuration)
{
    _configurations.insert(controlClass.name(), std::move(configuration));
    return true;
}

bool LnFGUIConfigurationManager::setConfigurationForClassByName(const QString& name,
                                                                std::shared_ptr<LnFGUICfg> configuration)
{
    if (_configurations.contains(name))
        return false;
    _configurations.insert(name, std::move(configuration));
    return true;
}

void LnFGUIConfigurationManager::reInitDefaultConfigurations()
{
    for (const auto& [control, setup] : DEFAULTS) {
        const auto registered = getConfigurationForClass(control());
        setConfigurationForClass(control(),
                                 (registered ? registered->classType() : setup()).create<LnFGUICfg>());
    }
}

void LnFGUIConfigurationManager::initDefaultStyles(StyleManager* styleManager) const
{
    if (!styleManager)
        return;
    styleManager->setClassStyle(typeOf<HScrollBar>(), "skinClass", typeOf<LnFHScrollBarSkin>());
    styleManager->setClassStyle(typeOf<VScrollBar>(), "skinClass", typeOf<LnFVScrollBarSkin>());
}

} // namespace sarvint
