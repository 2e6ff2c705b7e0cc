#include "framework/components/lnf/configuration/LnFGUIConfigurator.h"

#include "framework/components/lnf/configuration/LnFGUIConfigurationManager.h"
#include "platform/runtime/core/Error.h"

namespace sarvint {

LnFGUIConfigurator::LnFGUIConfigurator(LnFGUIConfigurable& host, QStringList keys, bool autoDestroy)
    : XObjectInitializer(host, autoDestroy), _control(host), _configKeys(std::move(keys))
{
}

std::shared_ptr<LnFGUICfg> LnFGUIConfigurator::classConfiguration() const
{
    const Type& controlClass = dynamic_cast<const Object&>(_control).classType();
    return LnFGUIConfigurationManager::instance().getConfigurationForClass(controlClass);
}

void LnFGUIConfigurator::initHost()
{
    const auto configuration = _customGUIConfiguration ? _customGUIConfiguration : classConfiguration();
    if (_control.doInitialize() && configuration)
        setGuiConfiguration(configuration);
}

void LnFGUIConfigurator::setGuiConfiguration(const std::shared_ptr<LnFGUICfg>& configuration)
{
    if (!configuration)
        throw TypeError("A configuration is needed, but there is none.");
    if (!_control.isInitialized()) {
        if (!_customGUIConfiguration)
            _customGUIConfiguration = std::make_shared<AbstractGUICfg>(false);
        return _customGUIConfiguration->assign(*configuration, _configKeys, false);
    }
    for (const QString& key : std::as_const(_configKeys)) {
        if (const Value value = configuration->getValueFor(key); !value.isNull())
            _control.setGUIConfigurationValue(key, value);
    }
    dispatchEvent(EVENT_TYPE_GUI_CONFIGURATION_APPLIED);
}

void LnFGUIConfigurator::updateGUIConfiguration(const QString& key, const Value& value)
{
    if (!_customGUIConfiguration) {
        const auto seed = classConfiguration();
        _customGUIConfiguration = std::make_shared<AbstractGUICfg>(false);
        if (seed)
            _customGUIConfiguration->assign(*seed, _configKeys);
    }
    _customGUIConfiguration->setValueFor(key, value);
    if (_control.isInitialized())
        _control.setGUIConfigurationValue(key, value);
}

} // namespace sarvint
