// Random input and bad replies, from each screen. `scripts/soak` runs it at length.

#include "app/session/OrvaneRuntimeSettings.h"
#include "app/views/EditAccountView.h"
#include "app/views/ExistingPhoneNumberView.h"
#include "app/views/FirstStartView.h"
#include "app/views/LegalNoticeView.h"
#include "app/views/LoginView.h"
#include "app/views/MessageDetailView.h"
#include "app/views/MessageListView.h"
#include "app/views/NewOrExistingNumberView.h"
#include "app/views/NewPhoneNumberView.h"
#include "app/views/RegistrationView.h"
#include "app/views/TANView.h"
#include "framework/communication/push/PushService.h"
#include "framework/shell/management/PopupManager.h"
#include "framework/shell/popup/LnFMessagePopup.h"
#include "platform/runtime/system/Device.h"
#include "platform/runtime/time/Frames.h"
#include "platform/ui/controls/ButtonBase.h"
#include "platform/ui/text/TextInput.h"
#include "tests/app/RunningApp.h"
#include "tests/support/Mutator.h"
#include "tests/support/RecordingUrlLauncher.h"

#include <QCoreApplication>
#include <QThread>

using namespace rig;
using namespace orvane;

namespace {

constexpr const char* COMMANDS[] = {"version",
                                    "login",
                                    "link",
                                    "account/add",
                                    "account/update",
                                    "account/delete",
                                    "account/resetRequest",
                                    "phonenumber/add",
                                    "phonenumber/confirm",
                                    "messages/get",
                                    "messages/update"};
// Tab fills two of the 22 places, so it comes up more often than the other keys. With Control, the
// letters are the usual shortcuts for select all, paste, cut and undo.
constexpr Qt::Key KEYS[] = {
    Qt::Key_Back,  Qt::Key_Menu,   Qt::Key_Tab,      Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return,
    Qt::Key_Space, Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left,      Qt::Key_Right,   Qt::Key_Home,
    Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Escape,
    Qt::Key_A,     Qt::Key_V,      Qt::Key_X,        Qt::Key_Z};
constexpr Qt::KeyboardModifier MODIFIERS[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                              Qt::ShiftModifier, Qt::ControlModifier};
// Besides working credentials and a phone number, these hold a lone blank, format placeholders
// with markup, and right-to-left text next to an umlaut.
constexpr const char* TEXTS[] = {DEMO_USER, DEMO_PASSWORD, "01712345678", " ", "{0}%1<b>&", "שלום ü"};
// The first size is the normal one: expectRest() goes back to it and step() prefers it, so it must
// stay first. The last ones leave almost no room for a layout.
constexpr QSize SIZES[] = {{540, 960}, {960, 540}, {320, 480}, {700, 700}, {90, 60}, {1, 1}};

// The parameter is a function that returns the type of the screen to start from. One app serves
// all rounds of a test, so openScreen() has to undo what the round before has changed.
class RandomUse : public testing::TestWithParam<const Type& (*)()> {
protected:
    void SetUp() override
    {
        RecordingUrlLauncher::install();
        _app.server.addMessages(DEMO_USER, std::vector<devserver::Message>(40, {"Title", "Text"}));
        _app.enterDemoAccount(_dice.oneIn(2));
        // Kept as a copy, because random use may change or delete the account on the server.
        _account = *_app.server.account(DEMO_USER);
        Device::current().os = "iPhone OS 6.1 iPhone5,2"; // where Exit does nothing
    }

    // Puts back the account and the session before the screen opens, since an earlier round may
    // have logged out, changed the password or deleted the account.
    void openScreen()
    {
        _app.server.setAccount(DEMO_USER, _account);
        Session::username = DEMO_USER;
        Session::password = DEMO_PASSWORD;
        const Type& screen = GetParam()();
        const auto message = std::make_shared<TextMessage>(TextMessage::Fields());
        _app.app->setFirstView(typeOf<FirstStartView>());
        // The detail view is handed a message, here one without any fields set. The other screens
        // get an empty value.
        _app.app->showNextView(screen, screen.isA(typeOf<MessageDetailView>()) ? Value(message) : Value());
        _screen.settle();
    }

    // One roll from 0 to 99 picks the action by ranges: 55 in 100 point, 15 press a key, 6 type, 3
    // resize, 3 switch activity, 10 disturb the server and 8 let time pass. A roll of 80, for
    // example, misses the first four ranges and lands on setActive().
    void step()
    {
        const int roll = _dice.below(100);
        if (roll < 55)
            point();
        else if (roll < 70)
            _screen.key(_dice.pick(KEYS), _dice.pick(MODIFIERS));
        else if (roll < 76)
            _screen.type(_dice.pick(TEXTS));
        else if (roll < 79)
            _screen.resize(_dice.oneIn(2) ? SIZES[0] : _dice.pick(SIZES));
        else if (roll < 82)
            Runtime::instance().setActive(!_dice.oneIn(3));
        else if (roll < 92)
            disturbServer();
        else
            advance(Milliseconds(_dice.below(1200)));

        // Taken in only some of the steps, so that input also meets requests that are still under
        // way.
        if (_dice.oneIn(2))
            takeReplies();
        if (_dice.oneIn(3))
            advance(400ms);
        // Noted after the step, so a view that comes and goes within one step is not followed.
        noteScreenAndPopup();
    }

    // Ends a round: brings pointer, activity and size back to normal, waits until no popup and no
    // frame is left, and then checks that what has left the stage is freed.
    void expectRest()
    {
        _screen.release();
        Runtime::instance().setActive(true);
        _screen.resize(SIZES[0]);
        const auto& popups = PopupManager::instance();
        const bool rests = waitUntil([&] {
            // Repeated in each pass, because closing a popup may send a new request whose reply is
            // held. The waiting popup gets no Back key and has to go by itself.
            _app.server.releaseReplies();
            if (popups.currentPopup() && !popups.waitingPopupShown())
                _screen.key(Qt::Key_Back);
            advance(200ms);
            return !popups.currentPopup() && !Frames::instance().isFramePending();
        });
        ASSERT_TRUE(rests) << _screen.texts().join(" | ").toStdString();
        ASSERT_TRUE(_app.app->getActiveView());
        EXPECT_FALSE(_app.app->getActiveView()->popupLayerActive());
        // The exchange empties the list for the next round. An object passes if it is gone or
        // still on the stage; one that lives on without a stage is held by somebody.
        for (const auto& seen : std::exchange(_seen, {})) {
            EXPECT_TRUE(!seen || seen->stage()) << seen->classType().name().toStdString() << " is not freed";
        }
    }

private:
    /// Mostly on a control, since chance alone would seldom get anywhere.
    QPointF somewhere()
    {
        auto controls = _screen.showing();
        // Keeps buttons, text inputs and whatever shows a text, and drops bare containers and
        // decoration.
        std::erase_if(controls, [](DisplayObject* object) {
            return !dynamic_cast<ButtonBase*>(object) && !dynamic_cast<TextInput*>(object)
                   && object->shownText().isEmpty();
        });
        if (!controls.empty() && !_dice.oneIn(4))
            return _dice.pick(controls)->stageBounds().center();
        // The added one lets the far edge be hit: a width of 540 gives 0 to 540. It also keeps the
        // bound above zero on an empty stage.
        return QPointF(_dice.below(_screen.stage().width() + 1), _dice.below(_screen.stage().height() + 1));
    }

    void point()
    {
        const QPointF place = somewhere();
        // A press left held by an earlier call ends here, as a move and a release at a new place,
        // before any new gesture may begin.
        if (std::exchange(_isPressed, false)) {
            _screen.moveTo(place);
            return _screen.release();
        }
        // Of twelve values, 0 to 3 are special gestures, 4 taps twice by falling through, and 5 to
        // 11 tap once.
        switch (_dice.below(12)) {
        case 0: return _screen.drag(place, somewhere(), Milliseconds(_dice.below(400)));
        case 1: return _screen.wheel(place, _dice.below(21) - 10);
        case 2: // held while other things happen
            _isPressed = true;
            return _screen.press(place);
        case 3:
            _screen.press(place);
            advance(MessageListView::LONG_PRESS_TIME);
            return _screen.release();
        case 4: _screen.tapAt(place); [[fallthrough]];
        default: _screen.tapAt(place);
        }
    }

    // Picks a command and decides how its replies go wrong: held, dropped, refused or damaged.
    // Case 4 sends a damaged push message instead, and the two values left over release what is
    // held.
    void disturbServer()
    {
        auto& server = _app.server;
        const char* command = _dice.pick(COMMANDS);
        const auto requests = server.requests(command);
        const auto garbled = [&](const std::string& text) {
            return mutated(QByteArray::fromStdString(text), _dice).toStdString();
        };
        switch (_dice.below(7)) {
        case 0: return server.intercept(command, {.hold = true});
        case 1: return server.intercept(command, {.drop = true});
        case 2: return server.intercept(command, {.code = _dice.oneIn(2) ? "failed" : "auth_error"});
        case 3: {
            // The reply is built for the latest request of this command, so that it fits before it
            // is damaged. Without such a request a blank one stands in.
            const auto request = requests.empty() ? devserver::Request() : requests.back();
            return server.intercept(command, {.body = garbled(devserver::refusal(request, "ok"))});
        }
        case 4:
            return server.push(PushService::instance().deviceToken().toStdString(),
                               garbled(devserver::pushPayload({"Title", "Text"})));
        default: server.releaseReplies();
        }
    }

    // Sleeps in real time, about 8 ms in all, because replies arrive through the event loop and
    // not by the clock that advance() moves.
    static void takeReplies()
    {
        for (int round = 0; round < 8; ++round) {
            QThread::msleep(1);
            QCoreApplication::processEvents();
            advance(0ms);
        }
    }

    void noteScreenAndPopup()
    {
        for (DisplayObject* shown : std::initializer_list<DisplayObject*>{
                 _app.app->getActiveView(), PopupManager::instance().currentPopup()}) {
            // Skips a missing popup and objects already noted, so each is reported once at most.
            if (shown && std::find(_seen.begin(), _seen.end(), shown) == _seen.end())
                _seen.emplace_back(shown);
        }
    }

    RunningApp _app;
    Screen& _screen = _app.screen;
    Dice _dice;
    devserver::Account _account;
    // Weak, since a strong reference would itself keep alive what expectRest() wants to see freed.
    std::vector<Weak<DisplayObject>> _seen;
    bool _isPressed = false;
};

TEST_P(RandomUse, RaisesNothingComesToRestAndFreesWhatHasLeft)
{
    // A failed ASSERT leaves only the function it stands in, so both loops ask HasFailure() to
    // stop at the first fault.
    for (int round = 0; round < rounds(1) && !HasFailure(); ++round) {
        openScreen();
        for (int count = 0; count < 50 && !HasFailure(); ++count)
            step();
        expectRest();
    }
}

INSTANTIATE_TEST_SUITE_P(From, RandomUse,
                         testing::Values(typeOf<FirstStartView>, typeOf<LoginView>, typeOf<RegistrationView>,
                                         typeOf<NewOrExistingNumberView>, typeOf<NewPhoneNumberView>,
                                         typeOf<ExistingPhoneNumberView>, typeOf<TANView>,
                                         typeOf<MessageListView>, typeOf<MessageDetailView>,
                                         typeOf<EditAccountView>, typeOf<LegalNoticeView>),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so just
                             // the part after the last "::" is used: "a.b::LoginView" becomes
                             // "LoginView".
                             return info.param().name().section("::", -1).toStdString();
                         });

} // namespace
