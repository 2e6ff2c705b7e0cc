// Whatever comes from outside must be survived. The sanitizers are the judges here.

#include "app/server/ResultEvents.h"
#include "app/server/settings/OrvaneSettingsManager.h"
#include "app/session/OrvaneManager.h"
#include "framework/communication/connection/URLCommand.h"
#include "framework/communication/push/PushService.h"
#include "framework/logic/system/SystemResources.h"
#include "tests/support/FakePush.h"
#include "tests/support/Mutator.h"
#include "tests/support/Testing.h"
#include "tools/devserver/Commands.h"
#include "tools/devserver/Demo.h"

using namespace rig;
using namespace orvane;

namespace {

// Joined in the order of their index, the parts must equal the whole run, so sharing the work
// neither loses, repeats nor reorders an input.
TEST(Mutated, PartsOfARunGetTheInputsOfTheWholeRun)
{
    const QList<QByteArray> samples{"<a>first</a>", R"({"second": [1, 2]})"};
    QList<QByteArray> whole;
    feedMutations(samples, [&](const QByteArray& input) { whole << input; });
    for (const int count : {4, 7}) {
        QList<QByteArray> parted;
        for (int index = 0; index < count; ++index)
            feedMutations(samples, [&](const QByteArray& input) { parted << input; }, {index, count});
        EXPECT_EQ(parted, whole) << count << " parts";
    }
}

/// Each input is read from both stores, and the settings are written three times: some 50 ms under the
/// sanitizers. So a long run is shared among processes.
class StoredSettings : public testing::TestWithParam<int> {
public:
    // Used both for the range of parameters and for the split, so that each part is run by exactly
    // one test.
    static constexpr int PARTS = 4;
};

TEST_P(StoredSettings, GiveUsableSettings)
{
    auto& manager = OrvaneSettingsManager::instance();
    // A valid save comes first, since the samples are taken from what it leaves in the stores.
    manager.init();
    storedLogin().credentials()->setUsername("ann");
    manager.saveSettings(false);

    // Through the stores, since their checksum and seal would turn each mutation of the files away.
    PlainStore plain(SettingsManager::SETTINGS);
    EncryptedStore encrypted;
    const QString key = SystemResources::ApplicationID();
    // One changed letter gives well-formed settings with a constant that no longer has its known
    // name.
    const QByteArray unknownConstant = plain.get(key)->replace("GROUP", "GROUT");
    // Puts the same input into both stores, loads it and then uses the settings as the app would.
    // Nothing is compared: any content will do, as long as each step survives it.
    const auto use = [&](const QByteArray& stored) {
        plain.set(key, stored);
        encrypted.set(key, stored);
        OrvaneManager::instance().init(nullptr);
        manager.getLogfileSettings().setEnableDebugLogging(false);
        hasStoredLogin();
        storedLogin().phoneNumber();
        storedLogin().setSaveCredentials(true);
        storedLogin().credentials()->setPassword("secret");
        manager.deleteLoginSettings();
        manager.saveSettings(false);
    };
    // The samples are read before the first input overwrites the stores, as arguments are
    // evaluated ahead of the call.
    feedMutations({*plain.get(key), *encrypted.get(key), unknownConstant}, use, {GetParam(), PARTS});
}

INSTANTIATE_TEST_SUITE_P(Mutated, StoredSettings, testing::Range(0, StoredSettings::PARTS));

TEST(Mutated, RepliesGiveAResult)
{
    // Replies name the class of their event, so these types have to be known before one is read.
    registerTypes<LoginResultEvent, TextMessageEvent>();
    devserver::State state;
    // A reference into the server's state, so the messages set below are what the replies contain.
    auto& account = state.accounts["ann"] = devserver::demoAccount();
    // The ampersand needs escaping and the umlaut takes two bytes in UTF-8, which gives the
    // mutations more to break.
    account.messages = {{"Title", "Text & more"}, {"Second", "ü"}};
    const auto replyTo = [&](const char* command, const Type& result) {
        const devserver::Request request{command,
                                         {{"user_name", "ann"},
                                          {"user_password", account.password},
                                          {"cmdId", "7"},
                                          {"eventClass", result.name().toStdString()}}};
        // Runs the command directly, without a connection, so the samples are what the development
        // server really answers.
        return QByteArray::fromStdString(*devserver::execute(state, request));
    };
    const QList samples{replyTo("login", typeOf<LoginResultEvent>()),
                        replyTo("messages/get", typeOf<TextMessageEvent>()),
                        replyTo("link", typeOf<URLResultEvent>())};

    feedMutations(samples, [](const QByteArray& reply) {
        const LogCapture log;
        const auto command = std::make_shared<URLCommand>(typeOf<URLResultEvent>());
        const_cast<QByteArray&>(command->data()) = reply; // spares each round a connection
        command->addEventListener(Event::COMPLETE, [](Event& completion) {
            const auto result = URLResultEvent::readFromURLRequestEvent(completion);
            // Even a ruined reply must give a result with some text, not nothing.
            EXPECT_NE(result->toString(), "");
            // A reply may still be read as a message list; then each message is visited as well,
            // so that damage inside one comes to light.
            if (const auto* list = dynamic_cast<const TextMessageEvent*>(result.get())) {
                for (const auto& message : list->messages())
                    message->toString();
            }
        });
        // Stands in for the end of a load and sets off the listener above.
        command->dispatchEvent(Event(Event::COMPLETE));
    });
}

TEST(Mutated, PushPayloadsGiveANotificationOrALogLine)
{
    auto& extension = FakePush::install("token");
    auto& push = PushService::instance();
    // Without this there would be no last notification to pop below.
    push.setSaveNotifications(true);
    push.init();
    // The first sample is a proper payload with a quote and a line break to escape. The second is
    // valid JSON with unexpected types: a number with an exponent as the id, and a nested array as
    // the title.
    const QList<QByteArray> samples{
        QByteArray::fromStdString(devserver::pushPayload({"Title", "A \"text\"\n"})),
        R"({"messageId":1.5e3,"contentTitle":[null,true,{"a":"\u00fc"}]})"};
    feedMutations(samples, [&](const QByteArray& payload) {
        const LogCapture log;
        // Bytes that are no longer UTF-8 become replacement characters, so each mutation arrives
        // as a string.
        extension.deliver(QString::fromUtf8(payload));
        // The log capture is new for each payload and popping takes the notification away, so
        // neither result can be left over from an earlier round.
        EXPECT_TRUE(push.popLastNotification() || log.text().contains("onNotification Error"));
    });
}

} // namespace
