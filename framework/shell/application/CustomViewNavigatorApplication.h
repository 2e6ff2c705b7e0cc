#pragma once

#include "framework/components/xtension/XObjectInitializer.h"
#include "framework/shell/application/ICustomViewNavigatorApplication.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/navigation/ViewNavigatorApplication.h"

namespace sarvint {

class ApplicationManager;

/// The base of an app's main class: navigation, the policy for the device's keys, the dialog for the first
/// unexpected error, and the frame rate. Navigation does nothing until the navigator exists, which is after
/// PREINITIALIZE.
class CustomViewNavigatorApplication : public ViewNavigatorApplication,
                                       public ICustomViewNavigatorApplication {
    REFLECT(CustomViewNavigatorApplication, "de.sarvint.shell.application", ViewNavigatorApplication, XObject)
public:
    CustomViewNavigatorApplication();

    // Navigation

    void showNextView(const Type& view, Value data = {}, Value context = {},
                      Transition transition = {}) override;
    void replaceCurrentView(const Type& view, Value data = {}, Value context = {},
                            Transition transition = {});
    void showNextViewAlt(const ViewPushData& pushData) override;
    void showPreviousView(Transition transition = {}) override;
    void showFirstView(Value data = {}) override;
    void showNewFirstView(const Type& view, Value data = {}) override;
    void setFirstView(const Type& view, Value data = {}) override;
    void showHomeView(Value data = {}) override;

    GenericView* getActiveView() const override;
    const Type* getFirstView() const override;
    const Type* getHomeView() const override;
    bool isFirstViewActive() const override { return isActive(getFirstView()); }
    bool isHomeViewActive() const { return !_homeViewStack.empty() && isActive(_homeViewStack.back()); }

    ListenerId addViewChangeListener(std::function<void(Event&)> listener) override;
    void removeViewChangeListener(ListenerId listener) override { _viewChangeListeners.erase(listener); }
    const ViewStack& homeViewStack() const override { return _homeViewStack; }
    void setHomeViewStack(ViewStack stack) override { _homeViewStack = std::move(stack); }

    // Default transitions

    const Transition& transitionNext() const { return _transitionNext; }
    const Transition& transitionPrevious() const { return _transitionPrevious; }
    void setTransitionNext(ViewTransition transition);
    void setTransitionPrevious(ViewTransition transition);
    std::optional<ActionBarTransitionMode> actionBarPushTransitionMode() const override;
    std::optional<ActionBarTransitionMode> actionBarPopTransitionMode() const override;
    void setActionBarPushTransitionMode(ActionBarTransitionMode mode) override;
    void setActionBarPopTransitionMode(ActionBarTransitionMode mode) override;

    /// Whether leaving the app by the back key needs a confirmation.
    bool showExitDialog() const { return _showExitDialog; }
    void setShowExitDialog(bool show) { _showExitDialog = show; }

    // The stopwatches belong to the whole process.

    bool startTimeLog(const QString& name, bool reset = true) override;
    int stopTimeLog(const QString& name, bool remove = true) override;
    int getTimeLog(const QString& name) const override;

    void invalidateProperties() override { ViewNavigatorApplication::invalidateProperties(); }

    // For the main class to override

    bool onBackHardwareButtonPressed(Event&) override { return true; }
    bool onMenuHardwareButtonPressed(Event&) override { return true; }
    virtual ApplicationManager* applicationManager() { return nullptr; }
    virtual void setHeaderText(const QString&) {}

    bool doPrepare() override { return true; }
    bool doInitialize() override;
    bool doDeinitialize() override;
    bool doReinitialize() override { return true; }
    bool isInitialized() const override { return _isInitialized; }

protected:
    /// The new screen is about to slide in. A header that slides with it should get its new content here.
    virtual void onViewChanging() {}
    virtual void onViewChanged(Event& notice);

    void createChildren() override;

private:
    bool isActive(const Type* view) const;
    bool popupShows() const;
    /// False while there is no navigator.
    bool prepareNavigation();

    void onKeyDown(KeyboardEvent& event);
    bool takeBackKey();
    void askExitQuestion();

    void onUncaughtError(UncaughtErrorEvent& event);
    void showErrorDialog(const QString& report);
    void sendErrorReport(const QString& report);
    void limitFrameRate(double rate);

    XObjectInitializer _initializer{*this};
    bool _isInitialized = false;
    Transition _transitionNext;
    Transition _transitionPrevious;
    bool _showExitDialog = true;
    /// Ids only grow, so this is the order in which they were added.
    std::map<ListenerId, std::function<void(Event&)>> _viewChangeListeners;
    std::uint64_t _listenersAdded = 0;
    ViewStack _homeViewStack;
    Timer _exitAfterReport;
};

} // namespace sarvint
