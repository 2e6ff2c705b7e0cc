/*
 * Checks how a phone number is put together from a country code and typed text, and then takes the
 * demo user through adding and confirming a number in the app. Chosen requests get a refusal or a
 * dropped reply, so that the tests can tell the messages apart and count what is sent again.
 */
#include "app/views/FirstStartView.h"
#include "app/views/MessageListView.h"
#include "app/views/PhoneNumbers.h"
#include "app/views/TANView.h"
#include "framework/components/lnf/LnFXComboBox.h"
#include "platform/ui/text/TextInput.h"
#include "tests/app/RunningApp.h"

using namespace rig;
using namespace orvane;

namespace {

TEST(PhoneNumber, IsBuiltFromTheCodeAndTheFirstRunOfDigits)
{
    // A plus becomes 00 and one leading zero is dropped if digits follow: +49 with "0171 2345678"
    // gives 0049 and 1712345678, while a lone "0" stays. Blanks and punctuation between digits are
    // passed over, but a letter ends the number, so the 4 of "extension 4" is left out.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"0171 2345678", "00491712345678"},
        {"(0171) 234-56.78 / 9", "004917123456789"},
        {"tel. 171 23, extension 4", "004917123"},
        {"00171", "00490171"},
        {"0", "00490"},
        {"none", std::nullopt},
    };
    for (const auto& [typed, number] : cases)
        EXPECT_EQ(buildPhoneNumber("+49", typed), number) << typed;
    EXPECT_EQ(buildPhoneNumber("0043", "664"), "0043664");
    EXPECT_STREQ(COUNTRYS[countryIndexFor("")].name, "Germany");
}

TEST(NewPhoneNumber, StartsAtTheDevicesRegionAndTellsTheRefusalsApart)
{
    RunningApp app({.locale = "de_AT.UTF-8"});
    app.logInAsDemo();
    app.tap(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_ADD_NEW_PHONE);
    EXPECT_EQ(app.input(0).text(), "+43");
    app.tap(*app.screen.all<LnFXComboBox>().at(0));
    app.tap(app.screen.find("Australia"));
    EXPECT_EQ(app.input(0).text(), "+61");

    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.dismiss(Keys::LOC_ERROR_INVALID_PHONE_NUMBER));
    app.fill(1, "0491 570 006");
    for (const auto& [code, key] :
         {std::pair{"phonenumber_exists", Keys::LOC_ERROR_ADD_PHONE_NUMBER_ALREADY_EXISTS},
          {"Brevalis_ConnectionException", Keys::LOC_ERROR_BREVALIS_SERVER_ERROR},
          {"failed", Keys::LOC_ERROR_ADD_PHONE_NUMBER_FAILED}}) {
        app.server.intercept("phonenumber/add", {.code = code});
        app.tap(Keys::LOC_NEXT);
        ASSERT_TRUE(app.dismiss(key)) << key;
    }
    // 0061 and then 491570006, without the leading zero. It is the third request, one for each
    // refusal; the attempt with the empty field sent none.
    EXPECT_EQ(app.awaitRequest("phonenumber/add", 3)["phone_number"], "0061491570006");
    app.tap(Keys::LOC_CANCEL);
    EXPECT_TRUE(app.on<FirstStartView>());
}

TEST(ConfirmationCode, WaitsForTheLinkAndRepeatsOnlyThatAfterAFailure)
{
    RunningApp app;
    app.logInAsDemo();
    app.tap(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_ADD_NEW_PHONE);
    app.fill(1, "2015550123");
    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.awaitScreen<TANView>());
    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.dismiss(Keys::LOC_ERROR_WRONG_TAN));

    app.fill(0, QString::fromStdString(app.server.lastCode()).toUpper());
    app.server.intercept("phonenumber/confirm", {.drop = true});
    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.dismiss(Keys::LOC_SERVER_CONECTION_FAILURE));

    app.server.intercept("link", {.drop = true});
    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.dismiss(Keys::LOC_LINK_ERROR));
    EXPECT_THAT(app.server.requests("messages/get"), IsEmpty());

    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.awaitScreen<MessageListView>());
    // The wrong code, the dropped reply and the accepted code make three. After the link failed,
    // the last tap repeats the link alone and does not confirm the code again.
    EXPECT_EQ(app.server.requests("phonenumber/confirm").size(), 3u);
    EXPECT_EQ(app.server.requests("link").size(), 2u);
}

} // namespace
