/*
 * Exercises popups from showing to release: replacement, events, layout, focus, keyboard, taps and
 * lifetime. A view puts the popup on its overlay group, while PopupManager holds the current one
 * and announces each change, with a null popup for a close. Several tests step in from listeners
 * during such a change, because that is where a second popup could be left behind. Weak pointers
 * show whether popups and screens are freed.
 */
#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/components/lnf/LnFXTextButton.h"
#include "framework/components/lnf/configuration/LnFGUIConfigurationManager.h"
#include "framework/components/xtension/XAppMenuEntry.h"
#include "framework/components/xtension/XImage.h"
#include "framework/shell/animation/LoadAnimation.h"
#include "framework/shell/popup/LnFXAppMenuPopupPlugin.h"
#include "framework/shell/popup/YesNoPopupPlugin.h"
#include "platform/ui/text/SoftKeyboardEvent.h"
#include "tests/framework/shell/ShellFixture.h"

#include <set>

using namespace rig;

namespace {

class Popups : public ShellFixture {
protected:
    // Settles before returning, so the buttons can be tapped at once. The plugin comes back so
    // that handlers can be set while the question is already open.
    std::shared_ptr<YesNoPopupPlugin> ask()
    {
        const auto question = std::make_shared<YesNoPopupPlugin>();
        view().showPopup("Sure?", PopupMessageType::INFO, question);
        screen.settle();
        return question;
    }
};

} // namespace

TEST_F(Popups, ReplaceEachOtherAndAnnounceEveryChange)
{
    QStringList changes;
    popups.addEventListener(PopupManagerEvent::TYPE_POPUP_CHANGED, [&](PopupManagerEvent& event) {
        // The manager must already be up to date when it announces, so a listener may ask it for
        // the current popup.
        EXPECT_EQ(event.popup(), popups.currentPopup());
        changes << (event.popup() ? event.popup()->messageText() : "closed");
    });
    // Nothing is open, so nothing may be announced: the list below begins with "one".
    popups.closeCurrentPopup();
    // Held weakly, so that the check below can see it freed once it is replaced.
    const Weak<LnFMessagePopup> first = view().showInfoPopup("one");
    view().showWaitingPopup(true);
    EXPECT_TRUE(popups.waitingPopupShown());
    view().showError("Cancel");
    // The spinner has already been replaced by the error, and hiding it now must not close the
    // error.
    view().showWaitingPopup(false);

    EXPECT_FALSE(first);
    // The empty entry is the spinner, which has no message. Each replacement announces a close
    // before the new popup.
    EXPECT_THAT(changes, ElementsAre("one", "closed", "", "closed", "Cancel"));
    EXPECT_EQ(view().popupOverlayGroup().numElements(), 1);
}

TEST_F(Popups, LeaveNoneBehindWhenAListenerStepsIntoAChange)
{
    // Reads the texts of all popups on the overlay and checks that the layer is active exactly
    // when there is one.
    const auto shown = [&] {
        QStringList messages;
        for (const auto& element : view().popupOverlayGroup().elements())
            messages << dynamic_cast<LnFMessagePopup&>(*element).messageText();
        EXPECT_EQ(view().popupLayerActive(), !messages.isEmpty());
        return messages;
    };
    bool refill = false;
    LnFMessagePopup* announced = nullptr;
    popups.addEventListener(PopupManagerEvent::TYPE_POPUP_CHANGED, [&](PopupManagerEvent& event) {
        // Stored before the filler is shown, because showing it sends a nested event that must
        // have the last word.
        announced = event.popup();
        if (refill && !announced)
            view().showInfoPopup("filler");
    });

    view().button->setFocus();
    // Showing "one" takes the focus from the button, whose listener then opens "invalid" in the
    // middle of that step. The inner popup wins and "one" must not stay beside it.
    const auto complaint =
        view().button->addEventListener(FocusEvent::FOCUS_OUT, [&] { view().showErrorPopup("invalid"); });
    view().showInfoPopup("one");
    view().button->removeEventListener(complaint);
    EXPECT_THAT(shown(), ElementsAre("invalid"));

    refill = true;
    // Closing "invalid" makes the listener open "filler" before "two" is in place; "two", asked
    // for last, must be the only one left.
    view().showInfoPopup("two");
    refill = false;
    EXPECT_THAT(shown(), ElementsAre("two"));

    const auto brief = std::make_shared<EmptyPopupPlugin>();
    // The popup is closed while it is still being added, so neither the overlay nor the last
    // announcement may keep it.
    brief->addEventListener(DisplayObject::ADDED_TO_STAGE, [&] { popups.closeCurrentPopup(); });
    view().showEmptyPopupWithPlugin(brief);
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_FALSE(announced);

    // Here the new popup arrives while the old one is being removed; finishing the close must not
    // take the new one away too.
    ask()->addEventListener(DisplayObject::REMOVED_FROM_STAGE, [&] { view().showInfoPopup("farewell"); });
    popups.closeCurrentPopup();
    EXPECT_THAT(shown(), ElementsAre("farewell"));
    EXPECT_EQ(announced, popups.currentPopup());
}

TEST_F(Popups, CloseOnATapAnywhereWhichReachesNothingElse)
{
    // The taps hit the button behind the popup, the message and the popup's own button. If the
    // first got through, the default action would fail the test.
    for (const char* tapped : {"Act", "Careful", "OK"}) {
        view().showWarningPopup("Careful");
        screen.settle();
        screen.tap(tapped);
        EXPECT_FALSE(view().popupLayerActive()) << tapped;
    }
    bool pressed = false;
    view().action = [&] { pressed = true; };
    screen.tap("Act");
    EXPECT_TRUE(pressed);
}

TEST_F(Popups, ShowWhatTheirKindCallsFor)
{
    const auto popup = view().showWarningPopup("Careful");
    screen.settle();
    EXPECT_THAT(screen.texts(), ElementsAre("Act", "Warning", "Careful", "OK"));
    EXPECT_EQ(popup->iconImage().colorTransform(), ColorTransform().withOffsets(BasicsColorTheme::YELLOW));
    const QRectF titled = popup->stageBounds();

    // Drops title, text and background and fills the view, yet messageType() goes on reporting
    // WARNING.
    popup->setMessageType(PopupMessageType::TRANSPARENT);
    screen.settle();
    EXPECT_THAT(screen.texts(), ElementsAre("Act"));
    EXPECT_FALSE(popup->bgrRect().stage());
    EXPECT_EQ(popup->stageBounds(), view().stageBounds());
    EXPECT_EQ(popup->messageType(), PopupMessageType::WARNING);

    popup->setMessageType(PopupMessageType::ERROR);
    screen.settle();
    // Leaving the transparent look must bring back the earlier layout exactly.
    EXPECT_EQ(popup->stageBounds(), titled);

    popup->dispatchEvent(SoftKeyboardEvent(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE));
    screen.settle();
    // The keyboard event moves the popup to the top edge.
    EXPECT_EQ(popup->y(), 0);
}

TEST_F(Popups, ColourTheirTextsAsASetupThatTheAppRegistersSays)
{
    const auto setup = std::make_shared<AbstractGUICfg>();
    setup->setValueFor(LnFMessagePopup::CFG_KEY_HEADER_TEXT_COLOR, 0x00C800);
    setup->setValueFor(LnFMessagePopup::CFG_KEY_LABEL_TEXT_COLOR, 0xC800C8);
    // Registered before the popup is made, so that its texts are built with these colours.
    LnFGUIConfigurationManager::instance().setConfigurationForClass(typeOf<LnFMessagePopup>(), setup);
    view().showInfoPopup("Careful");
    screen.settle();

    const auto colorsOf = [&](const QString& text) {
        // Collects the colours inside the label's own area, without alpha. Smoothed glyph edges
        // add mixed shades, so the tests look for the colour among them.
        const QImage image = screen.image().copy(screen.find(text).stageBounds().toRect());
        std::set<Rgb> colors;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                colors.insert(image.pixel(x, y) & RGB_MASK);
        }
        return colors;
    };
    EXPECT_THAT(colorsOf("Information"), Contains(0x00C800));
    EXPECT_THAT(colorsOf("Careful"), Contains(0xC800C8));
}

TEST_F(Popups, ScrollAMessageThatIsTooLongForTheScreen)
{
    // 22 characters repeated 40 times make 880, too many for the small screen set below.
    const QString message = QString("All work and no play. ").repeated(40);
    const auto popup = view().showInfoPopup(message);
    screen.resize({540, 420});
    EXPECT_TRUE(view().stageBounds().contains(popup->stageBounds()));
    EXPECT_TRUE(popup->stageBounds().contains(popup->closeButton().stageBounds()));

    const DisplayObject& label = screen.find(message);
    const double top = label.stageBounds().top();
    const QPointF middle = popup->messageGroup().stageBounds().center();
    screen.drag(middle, middle - QPointF(0, 80));
    // The drag begins on the popup and must not count as the tap that closes it.
    ASSERT_TRUE(view().popupLayerActive());
    EXPECT_LT(label.stageBounds().top(), top - 40);

    // Gives any movement after the release time to end, so that the later change is due to the key
    // alone.
    advance(5s);
    const double dragged = label.stageBounds().top();
    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Up);
    screen.settle();
    EXPECT_GT(label.stageBounds().top(), dragged);
}

TEST_F(Popups, CloseBeforeAnAnswerRunsSoThatItMayShowTheNext)
{
    // Were the question closed after its handler, the close would hit "Done" instead.
    ask()->setYesFunction([&] { view().showInfoPopup("Done"); });
    screen.tap("Yes");
    EXPECT_TRUE(screen.shows("Done"));

    int refusals = 0;
    const auto question = ask();
    question->setNoButtonText("Never");
    // Without closing, the handler still runs once and the question stays.
    question->setCloseOnNo(false);
    question->setNoFunction([&] { ++refusals; });
    screen.tap("Never");
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(screen.shows("Sure?"));
}

TEST_F(Popups, AreFreedWithAScreenThatLeavesFromTheirOwnHandler)
{
    open(typeOf<Second>());
    const Weak<View> second = &view();
    const Weak<YesNoPopupPlugin> question = ask();
    question->setYesFunction([&] {
        // Taken before going back, since view() follows the navigator. The spinner is then
        // requested on the screen that is on its way out.
        GenericView& leaving = view();
        app->showPreviousView();
        leaving.showWaitingPopup(true);
    });
    screen.tap("Yes");
    screen.settle();
    EXPECT_FALSE(second || question || popups.currentPopup());
    // A pending frame would mean that the spinner's animation still runs for a screen that is
    // gone.
    EXPECT_FALSE(Frames::instance().isFramePending());
}

TEST_F(Popups, GiveTheFocusBackToNothingThatLeavesWithTheirScreen)
{
    open(typeOf<Second>());
    screen.key(Qt::Key_Tab);
    ASSERT_TRUE(view().button->hasFocus());
    view().showInfoPopup("Bye");
    int focused = 0;
    // Added after the popup took the focus, so it counts only a focus that is handed back.
    view().button->addEventListener(FocusEvent::FOCUS_IN, [&] { ++focused; });
    const Weak<View> second = &view();

    // Leaves with the popup still open. The button goes with its screen and must not get the focus
    // back on the way.
    app->navigator()->popView();
    screen.settle();
    EXPECT_FALSE(second);
    EXPECT_EQ(focused, 0);
    screen.key(Qt::Key_Tab);
    EXPECT_TRUE(view().button->hasFocus());
}

TEST_F(Popups, AreNotShownOnAScreenThatIsLeavingOrHasLeft)
{
    QStringList changes;
    popups.addEventListener(PopupManagerEvent::TYPE_POPUP_CHANGED, [&](PopupManagerEvent& event) {
        changes << (event.popup() ? event.popup()->messageText() : "closed");
    });
    open(typeOf<Second>());
    // Keeps the screen alive after it has left, so that it can still be asked for popups.
    const auto second = shared(&view());
    // Captures a plain reference: a shared pointer in the screen's own listener would keep the
    // screen alive for good.
    second->addEventListener(DisplayObject::REMOVED_FROM_STAGE,
                             [&leaving = *second] { leaving.showInfoPopup("leaving"); });
    app->showPreviousView();
    second->showInfoPopup("still here");
    screen.settle();
    second->showInfoPopup("gone");
    EXPECT_FALSE(popups.currentPopup());

    app->showNextView(typeOf<Third>());
    view().showInfoPopup("arriving");
    screen.settle();
    EXPECT_TRUE(screen.shows("arriving"));
    // A screen can show a popup until it is removed, and an arriving one at once. "leaving" and
    // "gone" came during or after the removal and are never announced.
    EXPECT_THAT(changes, ElementsAre("still here", "closed", "arriving"));
}

TEST_F(Popups, AreAnsweredFromTheKeyboardWhichThenReturnsToItsControl)
{
    bool refused = false;
    view().action = [&] {
        const auto question = std::make_shared<YesNoPopupPlugin>();
        question->setNoFunction([&] { refused = true; });
        view().showPopup("Sure?", PopupMessageType::INFO, question);
    };
    // Tab reaches "Act" and Space presses it, which opens the question; two more Tabs reach "No"
    // and Space presses that. The focus must then be back on "Act".
    for (const int key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space})
        screen.key(key);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(view().button->hasFocus());
}

TEST_F(Popups, ShowTheMenuAtTheTopRightAndLeaveTheTapsBesideItToTheOverlay)
{
    int taps = 0;
    const auto menu = make<LnFXAppMenuPopupPlugin>().holding({make<XAppMenuEntry>(with::text("Exit"))});
    menu->addEventListener(MouseEvent::CLICK, [&](MouseEvent& tap) {
        ++taps;
        tap.consume();
    });
    // The same menu is shown a second time, so closing must leave it fit for reuse.
    for (const int showing : {1, 2}) {
        view().showTransparentPopupWithPlugin(menu, true);
        screen.settle();
        const QRectF panel = menu->menuGroup().genericContent()->stageBounds();
        EXPECT_NEAR(panel.top(), view().stageBounds().top(), 20);
        EXPECT_NEAR(panel.right(), view().stageBounds().right(), 20);

        screen.tap("Exit");
        // At the height of the panel but left of it. The tap must not reach the menu's listener,
        // so the count grows by one per pass.
        screen.tapAt({5, panel.center().y()});
        EXPECT_EQ(taps, showing);
        EXPECT_FALSE(popups.currentPopup());
    }
}

TEST_F(Popups, BlurTheContentOnceWhileTheSpinnerTurns)
{
    screen.resize({1440, 2560}); // more than Qt keeps of its own accord
    view().viewContentGroup().addElement(make<Group>(with::fill, with::style("backgroundColor", 0xFF0000)));
    Group& content = view().viewContentGroup();
    PopupManager::WAITING_POPUP_PLUGIN()->setBlurBackground(true);
    view().showWaitingPopup(true);
    ASSERT_EQ(content.filters().size(), 1);

    const auto counter = std::make_shared<CountingFilter>();
    // Takes the place of the blur and counts how often the content is filtered.
    content.setFilters({counter});
    screen.settle();
    const int runs = counter->runs;
    const QImage before = screen.image();
    screen.settle();
    advance(100ms);
    EXPECT_NE(screen.image(), before);
    EXPECT_GT(runs, 0);
    // The picture changed because the spinner turned, but the filtered content behind it was kept
    // and not worked out again.
    EXPECT_EQ(counter->runs, runs);

    // Unlike a message, the spinner does not close on a tap.
    screen.tapAt({270, 500});
    EXPECT_TRUE(popups.waitingPopupShown());
    view().showWaitingPopup(false);
    EXPECT_THAT(content.filters(), IsEmpty());
}

TEST(LoadAnimation, StepsClockwiseAndGoesOnWhereItWasStopped)
{
    LoadAnimation spinner(120);
    const auto brightestAngle = [&] {
        // The last shape drawn is the brightest one, and its fourth path element is the tip, 30
        // from the centre.
        const QPointF tip = spinner.graphics().shapes().back().path.elementAt(3);
        EXPECT_NEAR(std::hypot(tip.x(), tip.y()), 30, 0.01);
        // With y pointing down, this measures clockwise from the top: a tip at (0, -30) gives 0
        // degrees and one at (30, 0) gives 90.
        return qRound(qRadiansToDegrees(std::atan2(tip.x(), -tip.y())));
    };
    spinner.start();
    EXPECT_EQ(brightestAngle(), 0);
    advance(70ms);
    EXPECT_EQ(brightestAngle(), 30);
    advance(20ms);
    EXPECT_EQ(brightestAngle(), 60);

    spinner.stop();
    EXPECT_THAT(spinner.graphics().shapes(), IsEmpty());
    spinner.start();
    // Drawing starts upright again, but the count went on from 60, so the next step lands on 90.
    EXPECT_EQ(brightestAngle(), 0);
    stepFrame();
    EXPECT_EQ(brightestAngle(), 90);
}
