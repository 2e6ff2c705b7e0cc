// Moving through the app with Tab, as the README tells.

#include "BuildSettings.h"
#include "app/components/MessageBubble.h"
#include "app/views/MessageListView.h"
#include "framework/components/lnf/LnFXCheckBox.h"
#include "framework/components/lnf/LnFXComboBox.h"
#include "framework/components/lnf/LnFXImageButton.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/shell/management/PopupManager.h"
#include "framework/shell/popup/LnFMessagePopup.h"
#include "platform/ui/controls/ButtonBase.h"
#include "platform/ui/navigation/ActionBar.h"
#include "platform/ui/text/TextInput.h"
#include "tests/app/RunningApp.h"

#include <QRegion>
#include <QUrl>

using namespace rig;
using namespace orvane;

namespace {

FocusManager& focusOf(RunningApp& app)
{
    return app.screen.stage().focusManager();
}

/// Tabs on until the object has the focus, as a person would, and lets the screen come to rest.
void tabTo(RunningApp& app, DisplayObject& object)
{
    for (int step = 0; step < 40 && focusOf(app).focus() != &object; ++step)
        app.screen.key(Qt::Key_Tab);
    ASSERT_EQ(focusOf(app).focus(), &object);
    app.screen.settle();
    advance(3s); // the scroll bar fades
    app.screen.settle();
}

/// The smallest rectangle of the picture's dots inside the box that are not of the colour at its corner.
QRectF inkIn(const QImage& picture, const QRectF& box)
{
    const QRect dots = box.toAlignedRect() & picture.rect();
    const QRgb paper = picture.pixel(dots.topLeft());
    QRect ink;
    for (int y = dots.top(); y <= dots.bottom(); ++y) {
        for (int x = dots.left(); x <= dots.right(); ++x) {
            if (picture.pixel(x, y) != paper)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

template<class T>
std::vector<QRectF> boxesOf(const DisplayObject& root)
{
    std::vector<QRectF> boxes;
    if (dynamic_cast<const T*>(&root))
        boxes.push_back(root.stageBounds());
    for (const auto& child : root.children())
        std::ranges::copy(boxesOf<T>(*child), std::back_inserter(boxes));
    return boxes;
}

struct Control {
    const char* name;
    /// Leads there, and gives the object that takes the focus.
    std::function<DisplayObject*(RunningApp&)> find;
    /// Once it has the focus, what the ring goes round; null for the focused object.
    std::function<DisplayObject*(DisplayObject& focused)> ringed = nullptr;
    /// What the control shows, which the ring must not touch; null for all of its box.
    std::function<std::vector<QRectF>(const QImage& unfocused, const DisplayObject& ringed)> content =
        nullptr;
    /// A field looks focused by itself: the picture to compare with is the one focused by the pointer.
    bool looksFocused = false;
    RunningApp::Setup setup = {};
};

DisplayObject* buttonWith(RunningApp& app, const char* key)
{
    return app.screen.find(localized(key)).ancestor<ButtonBase>();
}

DisplayObject* headerButton(RunningApp& app, bool left)
{
    for (auto* button : app.screen.all<LnFXImageButton>()) {
        if (button->ancestor<ActionBar>()
            && (button->stageBounds().center().x() < app.screen.stage().width() / 2) == left)
            return button;
    }
    return nullptr;
}

DisplayObject* messageList(RunningApp& app)
{
    app.enterDemoAccount();
    return &app.on<MessageListView>()->messageList();
}

std::vector<QRectF> inkOf(const QImage& unfocused, const DisplayObject& ringed)
{
    return {inkIn(unfocused, ringed.stageBounds())};
}

const Control CONTROLS[] = {
    {"FilledButton", [](RunningApp& app) { return buttonWith(app, Keys::LOC_FIRST_START_VIEW_LOGIN); }},
    {"OutlinedButton", [](RunningApp& app) { return buttonWith(app, Keys::LOC_FIRST_START_VIEW_REGISTER); }},
    {"OutlinedButtonOfTheLogin",
     [](RunningApp& app) {
         app.tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
         return buttonWith(app, Keys::LOC_LOGIN_VIEW_FORGOT_PASSWORD);
     }},
    // The screen behind the popup, under its background, is no neighbour of the button.
    {"ButtonOfAPopupTurned",
     [](RunningApp& app) {
         app.submitLogin(DEMO_USER, "wrong");
         EXPECT_TRUE(app.awaitText(localized(Keys::LOC_ERROR_WRONG_CREDENTIALS)));
         return buttonWith(app, sarvint::LocalizationKeys::LOC_OK);
     },
     nullptr,
     nullptr,
     false,
     {"960x540@240", "de_DE.UTF-8"}},
    {"HeaderBackButton",
     [](RunningApp& app) {
         app.tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
         return headerButton(app, true);
     }},
    {"HeaderMenuButton", [](RunningApp& app) { return headerButton(app, false); }},
    {"PhoneLink",
     [](RunningApp& app) {
         app.chooseFromMenu(Keys::LOC_LEGAL_NOTICE);
         return &app.screen.find(settings::MAKER_PHONE);
     },
     nullptr, inkOf},
    {"WebLink",
     [](RunningApp& app) {
         app.chooseFromMenu(Keys::LOC_LEGAL_NOTICE);
         return &app.screen.find(QUrl(settings::MAKER_WEB_SITE).host());
     },
     nullptr, inkOf},
    {"TextField",
     [](RunningApp& app) -> DisplayObject* {
         app.tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
         return app.input(0).textField().get();
     },
     [](DisplayObject& field) -> DisplayObject* { return field.ancestor<TextInput>(); }, nullptr, true},
    {"CheckBox",
     [](RunningApp& app) -> DisplayObject* {
         app.tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
         return app.screen.all<LnFXCheckBox>().at(0);
     }},
    {"ComboBox",
     [](RunningApp& app) -> DisplayObject* {
         app.logInAsDemo();
         app.tap(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_ADD_NEW_PHONE);
         return app.screen.all<LnFXComboBox>().at(0);
     }},
    // A bubble that the list's edge cuts lies under the ring there.
    {"List", messageList, nullptr,
     [](const QImage&, const DisplayObject& list) {
         std::vector<QRectF> whole;
         std::ranges::copy_if(
             boxesOf<MessageBubble>(list), std::back_inserter(whole),
             [box = list.stageBounds()](const QRectF& bubble) { return box.contains(bubble); });
         return whole;
     }},
    {"ListRow", messageList,
     [](DisplayObject& list) -> DisplayObject* {
         for (const auto& row : dynamic_cast<List&>(list).dataGroup()->rows()) {
             if (const auto* renderer = dynamic_cast<ItemRenderer*>(row.renderer.get());
                 renderer && renderer->showsCaret())
                 return row.renderer.get();
         }
         return nullptr;
     }},
};

class FocusRing : public testing::TestWithParam<Control> {};

// On an outlined button the ring lay on the border, in its colour; on a link it covered the letters.
TEST_P(FocusRing, ShowsOnAllFourSidesOfTheControlAndNotOverWhatItShows)
{
    const Control& kind = GetParam();
    RunningApp app(kind.setup);
    DisplayObject* target = kind.find(app);
    ASSERT_TRUE(target);
    tabTo(app, *target);
    DisplayObject* ringed = kind.ringed ? kind.ringed(*target) : target;
    ASSERT_TRUE(ringed && ringed->isShowing());
    const QImage focused = app.screen.image();
    app.screen.save(formatText("focus-{0}", kind.name));
    focusOf(app).setFocus(nullptr);
    if (kind.looksFocused)
        focusOf(app).setFocus(target);
    app.screen.settle();
    const QImage unfocused = app.screen.image();

    const QRectF box = ringed->stageBounds();
    const std::vector<QRectF> content = kind.content ? kind.content(unfocused, *ringed) : std::vector{box};
    const double reach = FocusMark::reach() + 1;
    const QRect near = box.adjusted(-reach, -reach, reach, reach).toAlignedRect() & focused.rect();
    QRegion changed = differences(focused, unfocused) & near;
    for (const QRectF& shown : content) {
        EXPECT_FALSE(changed.intersects(shown.toAlignedRect()))
            << "the ring touches " << testing::PrintToString(shown);
        changed -= shown.toAlignedRect();
    }
    // Each side's strip, outside the box or, where there is no room, just inside it.
    const QRectF inner = box.adjusted(reach, reach, -reach, -reach);
    const std::pair<const char*, QRectF> sides[] = {
        {"left", {QPointF(near.left(), box.top()), QPointF(inner.left(), box.bottom())}},
        {"right", {QPointF(inner.right(), box.top()), QPointF(near.right() + 1, box.bottom())}},
        {"top", {QPointF(box.left(), near.top()), QPointF(box.right(), inner.top())}},
        {"bottom", {QPointF(box.left(), inner.bottom()), QPointF(box.right(), near.bottom() + 1)}},
    };
    for (const auto& [side, strip] : sides)
        EXPECT_TRUE(changed.intersects(strip.toAlignedRect())) << "nothing shows on the " << side;
}

INSTANTIATE_TEST_SUITE_P(App, FocusRing, testing::ValuesIn(CONTROLS),
                         [](const auto& info) { return info.param.name; });

struct Question {
    const char* name;
    /// Asks it from the keyboard, and gives the control that asked.
    std::function<DisplayObject*(RunningApp&)> ask;
    const char* answer;
};

const Question QUESTIONS[] = {
    {"LoginError",
     [](RunningApp& app) {
         app.tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
         app.fill(0, DEMO_USER);
         app.fill(1, "wrong");
         DisplayObject* login = buttonWith(app, Keys::LOC_LOGIN);
         tabTo(app, *login);
         app.screen.key(Qt::Key_Space);
         EXPECT_TRUE(app.awaitText(localized(Keys::LOC_ERROR_WRONG_CREDENTIALS)));
         return login;
     },
     sarvint::LocalizationKeys::LOC_OK},
    {"DeleteAccount",
     [](RunningApp& app) {
         app.enterDemoAccount();
         app.chooseFromMenu(Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING);
         DisplayObject* remove = buttonWith(app, Keys::LOC_EDIT_ACCOUNT_VIEW_DELETE_BUTTON);
         tabTo(app, *remove);
         app.screen.key(Qt::Key_Space);
         app.screen.settle();
         return remove;
     },
     sarvint::LocalizationKeys::LOC_NO},
};

class ModalPopup : public testing::TestWithParam<Question> {};

// Tab went on from the popup to the header's buttons, and Space on the back arrow answered.
TEST_P(ModalPopup, KeepsTabAndTheKeysToItselfAndGivesTheFocusBackWhenItCloses)
{
    RunningApp app;
    DisplayObject* asker = GetParam().ask(app);
    ASSERT_TRUE(asker);
    const LnFMessagePopup* popup = PopupManager::instance().currentPopup();
    ASSERT_TRUE(popup);
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}}) {
        for (int step = 0; step < 5; ++step) {
            app.screen.key(key, modifiers);
            ASSERT_TRUE(popup->contains(focusOf(app).focus())) << "step " << step;
        }
    }
    tabTo(app, *buttonWith(app, GetParam().answer));
    app.screen.key(Qt::Key_Space);
    app.screen.settle();
    EXPECT_FALSE(PopupManager::instance().currentPopup());
    EXPECT_EQ(focusOf(app).focus(), asker);
}

INSTANTIATE_TEST_SUITE_P(App, ModalPopup, testing::ValuesIn(QUESTIONS),
                         [](const auto& info) { return info.param.name; });

class EditAccountRound : public testing::TestWithParam<RunningApp::Setup> {};

// Back at the top, only the field was scrolled into view, and the header cut its label in half.
TEST_P(EditAccountRound, LeavesTheLabelOfTheFirstFieldBelowTheHeader)
{
    RunningApp app(GetParam());
    app.enterDemoAccount();
    app.chooseFromMenu(Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING);
    DisplayObject* firstName = app.input(0).textField().get();
    int arrivals = 0;
    for (int step = 0; step < 30 && arrivals < 2; ++step) {
        app.screen.key(Qt::Key_Tab);
        app.screen.settle(); // a person waits for the form to come to rest
        arrivals += focusOf(app).focus() == firstName;
    }
    ASSERT_EQ(arrivals, 2);
    app.screen.settle();
    app.screen.save(formatText("account-round-{0}", GetParam().locale));
    const double header = app.app->actionBar().stageBounds().bottom();
    const DisplayObject& label = app.screen.find(localized(Keys::LOC_REGISTRATION_VIEW_FIRST_NAME));
    EXPECT_GE(label.stageBounds().top(), header);
    EXPECT_GE(label.stageBounds().top(), label.ancestor<Scroller>()->stageBounds().top());
}

INSTANTIATE_TEST_SUITE_P(App, EditAccountRound,
                         testing::Values(RunningApp::Setup{"540x960@240", "en_US.UTF-8"},
                                         RunningApp::Setup{"960x540@240", "de_DE.UTF-8"}),
                         [](const auto& info) {
                             return info.index == 0 ? "PortraitEnglish" : "TurnedGerman";
                         });

} // namespace
