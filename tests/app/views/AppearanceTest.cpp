// Walks through every screen and popup on several devices. With ORVANE_SHOTS set it leaves a picture of each.

#include "app/components/MessageBubble.h"
#include "app/views/MessageListView.h"
#include "app/views/NewOrExistingNumberView.h"
#include "app/views/TANView.h"
#include "framework/components/lnf/LnFXComboBox.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "platform/ui/controls/ButtonBase.h"
#include "platform/ui/text/TextInput.h"
#include "tests/app/RunningApp.h"

using namespace rig;
using namespace orvane;

namespace {

// A device and language to walk through. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits and underscores.
struct Variant {
    const char* name;
    RunningApp::Setup setup;
};

// GoogleTest builds the fixture anew for each variant, so every walk has an app of its own and
// counts its pictures from the start.
class Appearance : public testing::TestWithParam<Variant> {
protected:
    // Saves the current screen and checks its labels and controls. The checks do not stop the
    // walk, so one run tells of the faults on all the screens it reaches.
    void inspect(const char* name)
    {
        SCOPED_TRACE(name);
        // Counting from 10 gives each number two digits, so the names sort in the order of the
        // walk, such as phone_portrait_en-10-first-start.
        _app.screen.save(formatText("{0}-{1}-{2}", GetParam().name, 10 + _shots++, name));
        for (const Label* label : _app.screen.all<Label>()) {
            const auto text = label->text().toStdString();
            // A text with a plus at both ends counts as missing.
            EXPECT_FALSE(text.starts_with('+') && text.ends_with('+')) << text;
            const bool isRow = label->ancestor<DataGroup>(); // a row may shorten what a stranger wrote
            EXPECT_TRUE(isRow || !label->isTruncated()) << text;
            EXPECT_LE(label->stageBounds().right(), _app.screen.stage().width()) << text;
        }
        for (const UIComponent* control : _app.screen.all<UIComponent>()) {
            if (dynamic_cast<const ButtonBase*>(control) || dynamic_cast<const TextInput*>(control)) {
                EXPECT_GE(control->height(), toPX(48)) << control->classType().name().toStdString();
            }
        }
    }

    RunningApp _app{GetParam().setup};
    int _shots = 0;
};

TEST_P(Appearance, NoTextIsCutOffOrMissingAndNoControlIsTooSmall)
{
    auto& app = _app;
    inspect("first-start");
    app.tap(Keys::LOC_FIRST_START_VIEW_REGISTER);
    app.fill(0, "Ada");
    inspect("registration");
    app.pressBack();

    app.submitLogin(DEMO_USER, "wrong", true);
    // Has to come before the wait below, as the server's answer ends the waiting.
    inspect("waiting");
    ASSERT_TRUE(app.awaitText(localized(Keys::LOC_ERROR_WRONG_CREDENTIALS)));
    inspect("error");
    app.pressBack();
    // Only the password is typed again; the name is still there from the failed attempt.
    app.fill(1, DEMO_PASSWORD);
    inspect("login");
    app.tap(Keys::LOC_LOGIN);
    ASSERT_TRUE(app.awaitScreen<NewOrExistingNumberView>());
    inspect("new-or-existing");

    app.tap(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_ADD_NEW_PHONE);
    app.fill(1, "0171 2345678");
    inspect("new-number");
    app.tap(*app.screen.all<LnFXComboBox>().at(0));
    inspect("countries");
    app.pressBack();
    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.awaitScreen<TANView>());
    inspect("code");
    // Two steps back, from the code past the new number to the choice between the two ways.
    app.pressBack();
    app.pressBack();

    app.tap(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_USE_EXISTING);
    inspect("existing-number");
    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.awaitScreen<MessageListView>());
    // Asks the screen afresh at each call, since the bubbles found earlier may be gone after a
    // change of screen.
    const auto bubbles = [&] { return app.screen.all<MessageBubble>(); };
    // The screen is there before its messages are, so the picture has to wait for them.
    ASSERT_TRUE(app.await([&] { return !bubbles().empty(); }));
    inspect("messages");
    app.longPress(*bubbles().at(1));
    inspect("editing");
    app.screen.key(Qt::Key_Menu);
    inspect("menu");

    app.tap(Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING);
    inspect("account");
    app.tap(Keys::LOC_EDIT_ACCOUNT_VIEW_DELETE_BUTTON);
    inspect("question");
    // The first step back closes the question unanswered, which leaves the account in place, and
    // the second leaves the form.
    app.pressBack();
    app.pressBack();
    ASSERT_TRUE(app.await([&] { return !bubbles().empty(); }));
    app.tap(*bubbles().front());
    inspect("detail");
    app.chooseFromMenu(Keys::LOC_LEGAL_NOTICE);
    app.tap(sarvint::LocalizationKeys::LOC_LIBRARIES_USED);
    inspect("legal-notice");
}

constexpr auto GERMAN = "de_DE.UTF-8";
constexpr auto ENGLISH = "en_US.UTF-8";
// Not every device comes in both languages: the small phone and the upright tablet are only tried
// in German, the turned tablet only in English.
const Variant VARIANTS[] = {
    {"phone_portrait_en", {"540x960@240", ENGLISH}},    {"phone_portrait_de", {"540x960@240", GERMAN}},
    {"phone_landscape_en", {"960x540@240", ENGLISH}},   {"phone_landscape_de", {"960x540@240", GERMAN}},
    {"small_portrait_de", {"320x480@160", GERMAN}},     {"tablet_portrait_de", {"800x1280@160", GERMAN}},
    {"tablet_landscape_en", {"1280x800@160", ENGLISH}},
};
// Names each walk after its variant instead of a running number, so that a single one can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(App, Appearance, testing::ValuesIn(VARIANTS),
                         [](const auto& info) { return info.param.name; });

} // namespace
