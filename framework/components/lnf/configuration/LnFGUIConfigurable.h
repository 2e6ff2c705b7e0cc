#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"
#include "framework/components/xtension/XObject.h"

namespace sarvint {

class LnFGUIConfigurable : public XObject {
    REFLECT_INTERFACE(LnFGUIConfigurable, "de.sarvint.components.lnf.configuration", XObject)
public:
    /// The one way by which a configured value reaches the control.
    virtual void setGUIConfigurationValue(const QString& key, const Value& value) = 0;
    virtual void setGuiConfiguration(const std::shared_ptr<LnFGUICfg>& configuration) = 0;
};

} // namespace sarvint
