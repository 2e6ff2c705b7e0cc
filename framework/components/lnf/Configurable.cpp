#include "framework/components/lnf/Configurable.h"

#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Text.h"

namespace sarvint {

ConfigurationKeys::ConfigurationKeys(Refusal refusal, std::initializer_list<Row> rows) : _refusal(refusal)
{
    for (const auto& [name, effect] : rows) {
        _names << name;
        _effects.push_back(effect);
    }
}

void ConfigurationKeys::apply(UIComponent& control, const QString& key, const Value& value) const
{
    if (const auto index = _names.indexOf(key); index >= 0)
        return _effects[index](control, value);
    const char* pattern =
        _refusal == UnknownKey
            ? "{0}::setGUIConfigurationValue({1}, {2}) Unknown cfg key!"
            : "{0}::setGUIConfigurationValue Method must cannot be called - must be subclassed!";
    throw Error(formatText(pattern, control.classType().name(), key, value));
}

} // namespace sarvint
