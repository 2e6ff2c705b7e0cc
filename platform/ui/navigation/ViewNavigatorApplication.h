#pragma once

#include "platform/ui/navigation/Application.h"
#include "platform/ui/navigation/ViewNavigator.h"

namespace platform {

/// An application that is one navigator.
///
/// The back and menu keys go to the focused control, then to the listeners of the Runtime, and only when none
/// of these has used them to the navigator. On the last screen the back key then does nothing: nobody expects
/// Escape to close a window.
class ViewNavigatorApplication : public Application {
    REFLECT(ViewNavigatorApplication, "platform.ui", Application)
public:
    ViewNavigatorApplication();

    /// Null until after PREINITIALIZE.
    ViewNavigator* navigator() const { return _navigator.get(); }
    ActionBar& actionBar() const { return *_actionBar; }

    /// The screen to start with. It can still be changed on INITIALIZE.
    void setFirstViewClass(const Type& view);

protected:
    void createChildren() override;

private:
    void prepareForKey(KeyboardEvent& event);
    void takeUnusedKey(KeyboardEvent& event);

    std::shared_ptr<ActionBar> _actionBar = std::make_shared<ActionBar>();
    std::shared_ptr<ViewNavigator> _navigator;
    const Type* _firstViewClass = nullptr;
};

} // namespace platform
