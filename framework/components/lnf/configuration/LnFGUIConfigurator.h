#pragma once

#include "framework/components/lnf/configuration/LnFGUIConfigurable.h"
#include "framework/components/xtension/XObjectInitializer.h"

namespace sarvint {

/// Gives a control its look when it initialises: from its own configuration if anything was set on it before,
/// else from the one registered for its exact class.
class LnFGUIConfigurator : public XObjectInitializer {
public:
    static constexpr EventType<Event> EVENT_TYPE_GUI_CONFIGURATION_APPLIED{"guiConfigurationApplied"};

    /// The keys are in the order in which they are applied.
    LnFGUIConfigurator(LnFGUIConfigurable& host, QStringList keys, bool autoDestroy = false);

    /// Applied at once to an initialised control. Before that it becomes the control's whole own
    /// configuration: the keys that it lacks do not fall back to the class's.
    void setGuiConfiguration(const std::shared_ptr<LnFGUICfg>& configuration);
    /// Records one value, over a copy of what is registered for the class at the first such call, and applies
    /// it to an initialised control.
    void updateGUIConfiguration(const QString& key, const Value& value);

protected:
    void initHost() override;

private:
    std::shared_ptr<LnFGUICfg> classConfiguration() const;

    LnFGUIConfigurable& _control;
    QStringList _configKeys;
    std::shared_ptr<AbstractGUICfg> _customGUIConfiguration;
};

} // namespace sarvint
