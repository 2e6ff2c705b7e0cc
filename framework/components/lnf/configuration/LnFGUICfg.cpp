#include "framework/components/lnf/configuration/LnFGUICfg.h"

#include "framework/configuration/theme/ColorProvider.h"
#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Text.h"

namespace sarvint {
namespace {

int configurationCount = 0;

} // namespace

AbstractGUICfg::AbstractGUICfg(bool constant) : _constant(constant), _id(++configurationCount) {}

void AbstractGUICfg::setValueFor(const QString& key, Value value)
{
    if (_constant && !getValueFor(key).isNull()) {
        throw Error(
            formatText("{0}::setValueFor({1}, {2}) Error key already has  valid assignment! To assign new "
                       R"(value create new config and use "assign" method.)",
                       classType().name(), key, value));
    }
    internalSetValueFor(key, std::move(value));
}

void AbstractGUICfg::assign(const LnFGUICfg& source, const QStringList& keys, bool reset)
{
    if (reset)
        _configuration.clear();
    for (const QString& key : keys)
        setValueFor(key, source.getValueFor(key));
}

void AbstractGUICfg::setValues(Table values)
{
    for (const auto& [key, value] : values)
        setValueFor(key, value);
}

void AbstractGUICfg::overrideValues(Table values)
{
    for (const auto& [key, value] : values)
        internalSetValueFor(key, value);
}

Rgb AbstractGUICfg::themeColor(const char* key)
{
    return ColorProvider::getColor(key);
}

} // namespace sarvint
