#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XGroup.h"

namespace sarvint {

/// A group with the configurable life cycle. Only a subclass has keys.
class LnFXGroup : public Configurable<XGroup> {
    REFLECT(LnFXGroup, "de.sarvint.components.lnf", XGroup, LnFGUIConfigurable)
public:
    LnFXGroup();

protected:
    explicit LnFXGroup(const ConfigurationKeys& keys) : Configurable(keys) {}
};

} // namespace sarvint
