#include "framework/components/lnf/configuration/LnFGUIConfigurationManager.h"

#include "framework/components/lnf/LnFXLabel.h"
#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/components/lnf/configuration/setups/LnFXLabelCfg.h"
#include "framework/components/lnf/configuration/setups/LnFXSimpleRectCfg.h"

namespace sarvint {
namespace {

struct Default {
    const Type& (*control)();
    const Type& (*setup)();
};

constexpr Default DEFAULTS[] = {
    {typeOf<LnFXLabel>, typeOf<LnFXLabelCfg>},
    {typeOf<LnFXSimpleRect>, typeOf<LnFXSimpleRectCfg>},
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

} // namespace sarvint
