/*
 * Passes one shared, empty key set to Configurable when the group is constructed without a
 * subclass's keys.
 */
#include "framework/components/lnf/LnFXGroup.h"

namespace sarvint {
namespace {

const ConfigurationKeys& noKeys()
{
    static const ConfigurationKeys keys(ConfigurationKeys::MustBeSubclassed, {});
    return keys;
}

} // namespace

LnFXGroup::LnFXGroup() : Configurable(noKeys()) {}

} // namespace sarvint
