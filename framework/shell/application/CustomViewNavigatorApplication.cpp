/*
 * Steers the navigator for the app and reacts to what happens around it. Navigation requests close
 * an open popup where needed and then push, replace or pop screens. Listeners set up in the
 * constructor and in createChildren() bring in activation, keys, screen changes and uncaught
 * errors. Default transitions may be set before the navigator exists; they are kept and applied in
 * createChildren(). An uncaught error leads to a dialog, and from there to the end of the process,
 * with or without a mailed report. The stopwatches are independent of all this and share one map.
 */
#include "framework/shell/application/CustomViewNavigatorApplication.h"

#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/configuration/localization/LocalizationManager.h"
#include "framework/logic/basics/Utils.h"
#include "framework/logic/system/SystemResources.h"
#include "framework/shell/management/PopupManager.h"
#include "framework/shell/popup/LnFMessagePopup.h"
#include "framework/shell/popup/YesNoPopupPlugin.h"
#include "framework/shell/view/GenericView.h"

namespace sarvint {
namespace {

using Self = CustomViewNavigatorApplication;

constexpr double ACTIVE_FRAME_RATE = 50;
constexpr double INACTIVE_FRAME_RATE = 1;
/// Time for the mail program to take the report.
constexpr Milliseconds EXIT_DELAY = 2s;

// `started` is set only while the watch runs, and `total` stays empty until the first stop.
struct Stopwatch {
    std::optional<Milliseconds> total;
    std::optional<Milliseconds> started;
};

std::map<QString, Stopwatch>& TIME_LOG_MAP()
{
    // Never deleted, so the map outlives the destruction of static objects at exit.
    static auto& stopwatches = *new std::map<QString, Stopwatch>;
    return stopwatches;
}

void endProcess()
{
    Runtime::instance().exit();
}

QString reportOn(const ErrorDescription& error)
{
    // With a stack trace, the trace takes the place of the message in the report.
    const QString summary =
        error.stackTrace.isEmpty()
            ? formatText("Caught unexpected error with id {0} and text:\n {1}", error.errorId, error.message)
            : formatText("Caught unexpected error {0} with id {1} and message:\n {2}", error.name,
                         error.errorId, error.stackTrace);
    return summary + SystemResources::SystemReport();
}

} // namespace

CustomViewNavigatorApplication::CustomViewNavigatorApplication()
{
    // The error listener is added only once the application is complete, so errors during start-up
    // do not come to onUncaughtError().
    addEventListener(APPLICATION_COMPLETE, this, [this] {
        Runtime::instance().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                             &Self::onUncaughtError);
    });
    addEventListener(ACTIVATE, this, [this] { limitFrameRate(ACTIVE_FRAME_RATE); });
    addEventListener(DEACTIVATE, this, [this] { limitFrameRate(INACTIVE_FRAME_RATE); });
    Runtime::instance().addEventListener(KeyboardEvent::KEY_DOWN, this, &Self::onKeyDown);
}

void CustomViewNavigatorApplication::createChildren()
{
    // Has to come first, because the lines below use the navigator without a check.
    ViewNavigatorApplication::createChildren();
    navigator()->addEventListener(ViewNavigator::VIEW_CHANGE_START, this, &Self::onViewChanging);
    navigator()->addEventListener(ViewNavigator::VIEW_CHANGE_COMPLETE, this, &Self::onViewChanged);
    // Stores the same value again, but now the setter finds a navigator to pass it on to.
    if (_transitionNext)
        setTransitionNext(*_transitionNext);
    if (_transitionPrevious)
        setTransitionPrevious(*_transitionPrevious);
}

bool CustomViewNavigatorApplication::doInitialize()
{
    _isInitialized = true;
    return true;
}

bool CustomViewNavigatorApplication::doDeinitialize()
{
    _isInitialized = false;
    return true;
}

void CustomViewNavigatorApplication::limitFrameRate(double rate)
{
    // Without a stage the request is dropped, not kept for later.
    if (stage())
        Frames::instance().setFrameRate(rate);
}

// Navigation

void CustomViewNavigatorApplication::showNextView(const Type& view, Value data, Value context,
                                                  Transition transition)
{
    if (prepareNavigation())
        navigator()->pushView(view, std::move(data), std::move(context), transition);
}

void CustomViewNavigatorApplication::replaceCurrentView(const Type& view, Value data, Value context,
                                                        Transition transition)
{
    if (prepareNavigation())
        navigator()->replaceView(view, std::move(data), std::move(context), transition);
}

void CustomViewNavigatorApplication::showNextViewAlt(const ViewPushData& pushData)
{
    showNextView(pushData.view(), pushData.data(), pushData.context(), pushData.transition());
}

void CustomViewNavigatorApplication::showPreviousView(Transition transition)
{
    if (popupShows())
        PopupManager::instance().closeCurrentPopup();
    else if (navigator() && !isFirstViewActive())
        navigator()->popView(transition);
}

void CustomViewNavigatorApplication::showFirstView(Value data)
{
    // True only when there is a navigator with an active screen, so both can be used here without
    // a check.
    if (isFirstViewActive())
        navigator()->activeView()->setData(std::move(data));
    else if (const Type* first = getFirstView())
        showNewFirstView(*first, std::move(data));
}

void CustomViewNavigatorApplication::showNewFirstView(const Type& view, Value data)
{
    if (!prepareNavigation())
        return;
    if (isFirstViewActive())
        return navigator()->activeView()->setData(std::move(data));
    navigator()->popAll();
    navigator()->pushView(view, std::move(data));
}

void CustomViewNavigatorApplication::setFirstView(const Type& view, Value data)
{
    if (!prepareNavigation())
        return;
    // Must precede showFirstView(), which compares the active screen with the first class. A
    // screen that already is of the new class just gets the data; otherwise the stack starts over
    // with it.
    setFirstViewClass(view);
    showFirstView(std::move(data));
}

void CustomViewNavigatorApplication::showHomeView(Value data)
{
    // prepareNavigation() is evaluated first, so an open popup closes even if the home stack is
    // empty or the home view is active already.
    if (!prepareNavigation() || _homeViewStack.empty() || isHomeViewActive())
        return;
    navigator()->popAll();
    // Loops over a copy, so that code run by a push may set another home stack without disturbing
    // the loop. Each screen gets the same data, and the last one ends on top. The pop transition
    // makes the arrival look like a step back.
    for (const ViewStack views = _homeViewStack; const Type* view : views)
        navigator()->pushView(*view, data, {}, navigator()->defaultPopTransition());
}

// popupShows() is false without a navigator, so in that case nothing is closed and the caller
// gives up.
bool CustomViewNavigatorApplication::prepareNavigation()
{
    if (popupShows())
        PopupManager::instance().closeCurrentPopup();
    return navigator();
}

// Null without a navigator, without an active screen, and also when the active screen is no
// GenericView. Callers must check.
GenericView* CustomViewNavigatorApplication::getActiveView() const
{
    return navigator() ? dynamic_cast<GenericView*>(navigator()->activeView()) : nullptr;
}

const Type* CustomViewNavigatorApplication::getFirstView() const
{
    return navigator() ? navigator()->firstView() : nullptr;
}

const Type* CustomViewNavigatorApplication::getHomeView() const
{
    return navigator() && !_homeViewStack.empty() ? _homeViewStack.back() : getFirstView();
}

bool CustomViewNavigatorApplication::isActive(const Type* view) const
{
    const View* active = navigator() ? navigator()->activeView() : nullptr;
    // A screen of a derived class counts as active too.
    return view && active && active->classType().isA(*view);
}

bool CustomViewNavigatorApplication::popupShows() const
{
    const GenericView* view = getActiveView();
    return view && view->popupLayerActive();
}

ListenerId CustomViewNavigatorApplication::addViewChangeListener(std::function<void(Event&)> listener)
{
    // Counts from 1 and never reuses an id on removal, so a stale id cannot remove a listener that
    // was added later.
    const ListenerId id{++_listenersAdded};
    _viewChangeListeners.emplace(id, std::move(listener));
    return id;
}

// An override has to call this one, or the added listeners hear nothing.
void CustomViewNavigatorApplication::onViewChanged(Event& notice)
{
    // The copy lets a listener remove itself or others: erasing from the map during the loop could
    // destroy the function that is running and invalidate the iterator.
    for (const auto listeners = _viewChangeListeners; const auto& listener : listeners | std::views::values)
        listener(notice);
}

// Default transitions

void CustomViewNavigatorApplication::setTransitionNext(ViewTransition transition)
{
    // Kept in the member first, so that a call before createChildren() is not lost.
    _transitionNext = transition;
    if (navigator())
        navigator()->defaultPushTransition() = transition;
}

void CustomViewNavigatorApplication::setTransitionPrevious(ViewTransition transition)
{
    _transitionPrevious = transition;
    if (navigator())
        navigator()->defaultPopTransition() = transition;
}

std::optional<ActionBarTransitionMode> CustomViewNavigatorApplication::actionBarPushTransitionMode() const
{
    return navigator() ? std::optional(navigator()->defaultPushTransition().actionBarTransitionMode)
                       : std::nullopt;
}

std::optional<ActionBarTransitionMode> CustomViewNavigatorApplication::actionBarPopTransitionMode() const
{
    return navigator() ? std::optional(navigator()->defaultPopTransition().actionBarTransitionMode)
                       : std::nullopt;
}

void CustomViewNavigatorApplication::setActionBarPushTransitionMode(ActionBarTransitionMode)
{
    if (navigator())
        navigator()->defaultPushTransition().actionBarTransitionMode = ActionBarTransitionMode::None;
}

void CustomViewNavigatorApplication::setActionBarPopTransitionMode(ActionBarTransitionMode)
{
    if (navigator())
        navigator()->defaultPopTransition().actionBarTransitionMode = ActionBarTransitionMode::None;
}

// The device's keys

void CustomViewNavigatorApplication::onKeyDown(KeyboardEvent& event)
{
    // A consumed key no longer reaches the navigator by itself, so it is passed on where the screen should
    // hear it.
    if (event.key() == Qt::Key_Menu) {
        event.consume();
        if (navigator())
            navigator()->pressMenuKey();
    } else if (event.key() == Qt::Key_Back && takeBackKey()) {
        event.consume();
    }
}

/// False when the key is left to the platform.
bool CustomViewNavigatorApplication::takeBackKey()
{
    // Away from the first screen the key goes to the navigator and counts as taken, even if there
    // is none.
    if (!isFirstViewActive()) {
        if (navigator())
            navigator()->pressBackKey();
        return true;
    }

    GenericView* view = getActiveView();
    if (!view)
        return false;
    // On the first screen the order matters: an open popup is asked first, then the screen itself,
    // which may refuse the exit, and only then comes the exit question.
    if (view->popupLayerActive()) {
        auto& popups = PopupManager::instance();
        if (!popups.currentPopup() || !popups.currentPopup()->allowCloseOnBack())
            return false;
        popups.closeCurrentPopup();
    } else if (!view->allowExitOnBack()) {
        view->notifyKey(View::BACK_KEY_PRESSED);
    } else if (_showExitDialog) {
        askExitQuestion();
    } else {
        return false;
    }
    return true;
}

// Needs an active GenericView, which takeBackKey() has checked before the call.
void CustomViewNavigatorApplication::askExitQuestion()
{
    const auto question = std::make_shared<YesNoPopupPlugin>();
    question->setYesFunction(endProcess);
    getActiveView()->showPopup(localized(LocalizationKeys::LOC_EXIT_QUESTION), PopupMessageType::INFO,
                               question, false);
}

// Unexpected errors

void CustomViewNavigatorApplication::onUncaughtError(UncaughtErrorEvent& event)
{
    // Only the first error gets a dialog. With the listener gone, an error caused by the report or
    // the dialog itself cannot start another round.
    Runtime::instance().removeEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this, &Self::onUncaughtError);
    // The error may come from the middle of a layout or of painting, where the display list must not change.
    callLater([this, error = event.error()] {
        try {
            showErrorDialog(reportOn(error));
        } catch (...) { // there is nobody left to tell
        }
    });
}

void CustomViewNavigatorApplication::showErrorDialog(const QString& report)
{
    // Makes room for the dialog, since the error may have struck while another popup was open.
    PopupManager::instance().closeCurrentPopup();
    GenericView* view = getActiveView();
    if (!view)
        return;
    const auto question = std::make_shared<YesNoPopupPluginEx>();
    // The back key must not dismiss this popup, because the user has to choose. Both answers end
    // the process: no does so at once, yes after the report is handed over and the delay has
    // passed.
    question->setAllowCloseOnBack(false);
    question->setData(report);
    question->setYesFunction([this](const Value& data) { sendErrorReport(data.toString()); });
    question->setNoFunction(endProcess);
    view->showPopup(localized(LocalizationKeys::LOC_UNEXPECTED_ERROR_HAS_OCCURED), PopupMessageType::ERROR,
                    question, false);
}

void CustomViewNavigatorApplication::sendErrorReport(const QString& report)
{
    _exitAfterReport.start(EXIT_DELAY, endProcess); // first, so that the app ends even if the hand-over fails
    Utils::sendEMail(Utils::supportEmailAddress(),
                     localized(LocalizationKeys::LOC_UNEXPECTED_ERROR_MAIL_SUBJECT), report);
}

// Stopwatches

bool CustomViewNavigatorApplication::startTimeLog(const QString& name, bool reset)
{
    // Creates the watch on first use. Starting one that already runs drops the time since its last
    // start.
    Stopwatch& watch = TIME_LOG_MAP()[name];
    if (reset)
        watch.total.reset();
    watch.started = Clock::instance().now();
    return true;
}

int CustomViewNavigatorApplication::stopTimeLog(const QString& name, bool remove)
{
    Stopwatch& watch = TIME_LOG_MAP()[name];
    // Adds the span to earlier ones: 300 ms, then a start without reset and another 200 ms, give
    // 500. A watch that is not running keeps its total.
    if (const auto started = std::exchange(watch.started, std::nullopt))
        watch.total = watch.total.value_or(0ms) + Clock::instance().now() - *started;
    // Read before the entry is erased, since afterwards the result would be -1.
    const int total = getTimeLog(name);
    if (remove)
        TIME_LOG_MAP().erase(name);
    return total;
}

// Gives -1 for an unknown name and for a watch that was never stopped. The span of a running watch
// is not included.
int CustomViewNavigatorApplication::getTimeLog(const QString& name) const
{
    const auto watch = TIME_LOG_MAP().find(name);
    return watch == TIME_LOG_MAP().end() ? -1 : static_cast<int>(watch->second.total.value_or(-1ms).count());
}

} // namespace sarvint
