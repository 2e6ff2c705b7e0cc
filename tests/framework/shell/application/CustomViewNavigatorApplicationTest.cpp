/*
 * Drives a running application through navigation, the back key, the exit question, the error
 * dialog, the frame rate and the stopwatches. Tests act by direct calls or by simulated keys and
 * taps, let the screen settle and then compare the short text from state(). Ending the application
 * only sets an exit status, which ended() reads, so a test can go on after it.
 */
#include "framework/shell/popup/YesNoPopupPlugin.h"
#include "tests/framework/shell/ShellFixture.h"
#include "tests/support/RecordingUrlLauncher.h"

#include <QUrlQuery>

using namespace rig;
using testing::HasSubstr;

namespace {

constexpr auto EXIT_QUESTION = "Do you really want to exit?";

// Throws a plain int, so handling that knows only exception classes would miss it.
struct Broken : TestView {
    REFLECT(Broken, "test", GenericView)
public:
    bool doPrepare() override { throw 42; }
};

class Shell : public ShellFixture {
protected:
    /// Such as "Second 2 null popup": the active screen, the stack's length, the screen's data, and its
    /// popup.
    QString state()
    {
        // Settles first, so the text describes the outcome and not a transition halfway through.
        screen.settle();
        return formatText("{0} {1} {2}{3}", view().classType().simpleName(), app->navigator()->length(),
                          view().data(), popups.currentPopup() ? " popup" : "");
    }
    QString afterBackKey()
    {
        screen.key(Qt::Key_Back);
        return state();
    }
    static bool ended() { return Runtime::instance().exitStatus().has_value(); }
};

} // namespace

TEST_F(Shell, NavigatesFromAScreenThatShowsAPopup)
{
    const Type& first = typeOf<First>();
    const Type& second = typeOf<Second>();
    const Type& third = typeOf<Third>();
    // Each operation runs twice with a popup open: from First alone, and with Second on top of
    // First. The 1 is the data handed over, which becomes the third word. Going back with a popup
    // open only closes the popup, so it takes two calls to get from Second to First.
    const struct {
        std::function<void()> operation;
        const char* fromFirst;
        const char* fromSecond;
    } cases[]{
        {[&] { app->showNextView(third, 1); }, "Third 2 1", "Third 3 1"},
        {[&] { app->showNextViewAlt(ViewPushData(third, 1)); }, "Third 2 1", "Third 3 1"},
        {[&] { app->replaceCurrentView(third, 1); }, "Third 1 1", "Third 2 1"},
        {[&] { app->showPreviousView(); }, "First 1 null", "Second 2 null"},
        {[&] { app->showPreviousView(), app->showPreviousView(); }, "First 1 null", "First 1 null"},
        {[&] { app->showFirstView(1); }, "First 1 1 popup", "First 1 1"},
        {[&] { app->showNewFirstView(third, 1); }, "First 1 1", "Third 1 1"},
        {[&] { app->setFirstView(second, 1); }, "Second 1 1", "Second 2 1"},
        {[&] { app->showHomeView(1); }, "First 1 null", "Second 2 null"},
        {[&] {
             // From First this builds a stack of two with Second on top. From Second, already the
             // top of the home stack, nothing is rebuilt and the data stays null. The loop never
             // resets the home stack, so the plain showHomeView row has to stand before this one.
             app->setHomeViewStack({&third, &second}), app->showHomeView(1);
         },
         "Second 2 1", "Second 2 null"},
        {[&] { app->showNextView(third), app->setFirstView(first, 1); }, "First 1 1", "First 1 1"},
    };
    for (int row = 0; const auto& [operation, fromFirst, fromSecond] : cases) {
        SCOPED_TRACE(row++);
        for (const bool onSecond : {false, true}) {
            // All rows share one application, so the stack is emptied and rebuilt before each run.
            app->navigator()->popAll();
            app->setFirstView(first);
            if (onSecond)
                app->showNextView(second);
            // Completes the change first, so the popup opens on a screen that has arrived.
            app->navigator()->finishViewChange();
            view().showInfoPopup("Hello");
            operation();
            app->navigator()->finishViewChange();
            EXPECT_EQ(state(), onSecond ? fromSecond : fromFirst);
        }
    }
}

TEST_F(Shell, KeepsTransitionsButDoesNotNavigateBeforeItHasANavigator)
{
    // Not shown yet, so it has no navigator and the three navigation calls below have nothing to
    // act on.
    const auto early = std::make_shared<TestApplication>();
    early->setFirstView(typeOf<Second>());
    early->showNextView(typeOf<Third>());
    early->showPreviousView();
    early->setTransitionNext({.duration = 120ms});
    EXPECT_EQ(early->getFirstView(), nullptr);

    screen.show(early);
    EXPECT_TRUE(early->isInitialized());
    // First comes from the constructor's setFirstViewClass(); the early requests for Second and
    // Third were dropped, whereas the transition set early was kept and handed on.
    EXPECT_EQ(early->getActiveView()->classType(), typeOf<First>());
    EXPECT_EQ(early->navigator()->defaultPushTransition().duration, 120ms);
    early->setActionBarPushTransitionMode(ActionBarTransitionMode::Fade);
    EXPECT_EQ(early->actionBarPushTransitionMode(), ActionBarTransitionMode::None);
}

TEST_F(Shell, CallsTheViewChangeListenersThatThereWereWhenTheChangeCompleted)
{
    QString calls;
    // Declared ahead of the first listener, which captures it by reference and reads it only after
    // the second one is registered.
    ListenerId second{};
    app->addViewChangeListener([&](Event&) {
        calls += 'a';
        app->removeViewChangeListener(second);
    });
    second = app->addViewChangeListener([&](Event&) { calls += 'b'; });
    open(typeOf<Second>());
    open(typeOf<Third>());
    // The first change calls both, although the first listener removes the second during the call,
    // giving "ab". The next change calls the remaining one, giving the last "a".
    EXPECT_EQ(calls, "aba");
}

TEST_F(Shell, GivesEachPressOfTheBackKeyOneEffect)
{
    open(typeOf<Second>());
    open(typeOf<Third>());
    view().showInfoPopup("Hello");
    // With a popup open the key closes it and the screen stays; the next press goes back.
    EXPECT_EQ(afterBackKey(), "Third 3 null");
    EXPECT_EQ(afterBackKey(), "Second 2 null");

    app->goesBack = false;
    EXPECT_EQ(afterBackKey(), "Second 2 null");
    app->goesBack = true;
    EXPECT_EQ(afterBackKey(), "First 1 null");

    view().showInfoPopup("Hello");
    EXPECT_EQ(afterBackKey(), "First 1 null");
    screen.key(Qt::Key_Menu);
    // Five presses of the back key leave four notes: the three without a popup reach the
    // application, but only one of the two that close a popup does.
    EXPECT_THAT(app->keys, ElementsAre("back", "back", "back", "back", "menu"));
}

TEST_F(Shell, AsksBeforeTheBackKeyEndsIt)
{
    view().mayExit = false;
    EXPECT_EQ(afterBackKey(), "First 1 null");
    view().mayExit = true;
    app->setShowExitDialog(false);
    EXPECT_EQ(afterBackKey(), "First 1 null");
    // Neither a screen that refuses to be left nor a switched-off dialog asks the question, and
    // only one of the two presses is passed on.
    EXPECT_THAT(app->keys, ElementsAre("back"));

    app->setShowExitDialog(true);
    screen.key(Qt::Key_Back);
    // Far from the dialog. Other popups close on a tap anywhere, but this question must wait for
    // an answer.
    screen.tapAt({5, 950});
    EXPECT_TRUE(screen.shows(EXIT_QUESTION));
    screen.tap("No");
    EXPECT_FALSE(screen.shows(EXIT_QUESTION) || ended());

    screen.key(Qt::Key_Back);
    screen.tap("Yes");
    EXPECT_TRUE(ended());
}

TEST_F(Shell, OffersToMailTheFirstUnexpectedErrorAndThenEnds)
{
    const ExpectedErrors errors;
    const auto& launcher = RecordingUrlLauncher::install();
    view().action = [] { throw RangeError("too far", 7); };
    screen.tap("Act");
    const LnFMessagePopup* dialog = popups.currentPopup();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleText(), "Error");

    // A second error, the back key and a tap outside must all leave the first dialog standing,
    // hence the comparison of pointers.
    guarded([] { throw Error("second"); });
    screen.key(Qt::Key_Back);
    screen.tapAt({5, 950});
    EXPECT_EQ(popups.currentPopup(), dialog);

    screen.tap("Yes");
    ASSERT_EQ(launcher.opened.size(), 1);
    const QUrlQuery mail((QUrl(launcher.opened[0])));
    EXPECT_TRUE(mail.queryItemValue("subject", QUrl::FullyDecoded).endsWith("Unexpected error"));
    // Carriage returns are removed so that the line breaks match the plain "\n" in the expected
    // text.
    EXPECT_THAT(mail.queryItemValue("body", QUrl::FullyDecoded).remove('\r').toStdString(),
                HasSubstr("Caught unexpected error RangeError with id 7 and message:\n RangeError: too far"));
    // The end comes two seconds after the answer: not yet at 1900 ms, but by 2000 ms.
    advance(1900ms);
    EXPECT_FALSE(ended());
    advance(100ms);
    EXPECT_TRUE(ended());
}

TEST_F(Shell, ShowsTheErrorDialogOnAScreenThatFailedToPrepare)
{
    const ExpectedErrors errors;
    // The screen throws while it prepares, and the dialog must still appear and take an answer.
    // "No" ends the application without the delay that follows a mail.
    open(typeOf<Broken>());
    screen.tap("No");
    EXPECT_TRUE(ended());
}

TEST_F(Shell, SlowsDownWhileInactiveWhateverTheSpinnerDoes)
{
    const auto rateAfter = [&](const std::function<void()>& action) {
        action();
        return Frames::instance().frameRate();
    };
    EXPECT_EQ(rateAfter([] { Runtime::instance().setActive(false); }), 1);
    EXPECT_EQ(rateAfter([&] { view().showWaitingPopup(true); }), 1);
    // The spinner is still showing, yet waking up gives the normal 50. Only showing it anew while
    // active raises the rate to 60.
    EXPECT_EQ(rateAfter([] { Runtime::instance().setActive(true); }), 50);
    EXPECT_EQ(rateAfter([&] { view().showWaitingPopup(false); }), 50);
    EXPECT_EQ(rateAfter([&] { view().showWaitingPopup(true); }), 60);
    EXPECT_EQ(rateAfter([&] { view().showWaitingPopup(false); }), 50);
}

TEST_F(Shell, AddsUpAStopwatchUntilItIsRemoved)
{
    EXPECT_EQ(app->stopTimeLog("load"), -1);
    for (const int total : {30, 60}) {
        app->startTimeLog("load", false);
        advance(30ms);
        // Passing false keeps the sum, so two runs of 30 ms give 30 and then 60.
        EXPECT_EQ(app->stopTimeLog("load", false), total);
    }
    EXPECT_EQ(app->getTimeLog("load"), 60);

    // Without false the start discards the earlier 60, which is why the stop below yields 5 and
    // not 65.
    app->startTimeLog("load");
    advance(5ms);
    // A running stopwatch has no total to read, and the default stop removes it, so -1 comes back
    // both before and after.
    EXPECT_EQ(app->getTimeLog("load"), -1);
    EXPECT_EQ(app->stopTimeLog("load"), 5);
    EXPECT_EQ(app->getTimeLog("load"), -1);
}
