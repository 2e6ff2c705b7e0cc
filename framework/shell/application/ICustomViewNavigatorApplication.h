#pragma once

#include "framework/components/xtension/XObject.h"
#include "framework/logic/logging/TimeLogger.h"
#include "framework/shell/application/HardwareKeyController.h"
#include "framework/shell/application/NavigationManager.h"

namespace sarvint {

/// The application as its components see it: `parentApplication<ICustomViewNavigatorApplication>(*this)`.
class ICustomViewNavigatorApplication : public HardwareKeyController,
                                        public NavigationManager,
                                        public XObject,
                                        public TimeLogger {
public:
    /// Of the navigator's default transitions; none while there is no navigator. Whatever the setters are
    /// given, they set the mode None.
    virtual std::optional<ActionBarTransitionMode> actionBarPushTransitionMode() const = 0;
    virtual std::optional<ActionBarTransitionMode> actionBarPopTransitionMode() const = 0;
    virtual void setActionBarPushTransitionMode(ActionBarTransitionMode mode) = 0;
    virtual void setActionBarPopTransitionMode(ActionBarTransitionMode mode) = 0;

    virtual void invalidateProperties() = 0;
};

} // namespace sarvint
