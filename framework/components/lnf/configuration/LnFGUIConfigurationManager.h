#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace platform {
class StyleManager;
}

namespace sarvint {

/// One configuration for each control class. The first access builds the defaults from the colour theme, so
/// the ColorProvider must be set up by then.
class LnFGUIConfigurationManager {
public:
    static LnFGUIConfigurationManager& instance();

    /// For that very class: a subclass that is not registered itself gets null.
    std::shared_ptr<LnFGUICfg> getConfigurationForClass(const Type& controlClass) const;
    bool setConfigurationForClass(const Type& controlClass, std::shared_ptr<LnFGUICfg> configuration);
    /// Unlike the above it replaces nothing, and answers false when the name is taken.
    bool setConfigurationForClassByName(const QString& name, std::shared_ptr<LnFGUICfg> configuration);

    /// Makes the setup of each of the framework's controls anew, of the class that is registered now, so that
    /// it reads the theme again. Controls that are initialised keep their look.
    void reInitDefaultConfigurations();
    /// Gives every scroll bar the framework's skin. Does nothing for null.
    void initDefaultStyles(StyleManager* styleManager) const;

private:
    LnFGUIConfigurationManager() { reInitDefaultConfigurations(); }

    QHash<QString, std::shared_ptr<LnFGUICfg>> _configurations;
};

} // namespace sarvint
