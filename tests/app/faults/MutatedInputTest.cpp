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

TEST(Mutated, StoredSettingsGiveUsableSettings)
{
    auto& manager = OrvaneSettingsManager::instance();
    manager.init();
    storedLogin().credentials()->setUsername("ann");
    manager.saveSettings(false);

    // Through the stores, since their checksum and seal would turn each mutation of the files away.
    PlainStore plain(SettingsManager::SETTINGS);
    EncryptedStore encrypted;
    const QString key = SystemResources::ApplicationID();
    const QByteArray unknownConstant = plain.get(key)->replace("GROUP", "GROUT");
    feedMutations({*plain.get(key), *encrypted.get(key), unknownConstant}, [&](const QByteArray& stored) {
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
    });
}

TEST(Mutated, RepliesGiveAResult)
{
    registerTypes<LoginResultEvent, TextMessageEvent>();
    devserver::State state;
    auto& account = state.accounts["ann"] = devserver::demoAccount();
    account.messages = {{"Title", "Text & more"}, {"Second", "ü"}};
    const auto replyTo = [&](const char* command, const Type& result) {
        const devserver::Request request{command,
                                         {{"user_name", "ann"},
                                          {"user_password", account.password},
                                          {"cmdId", "7"},
                                          {"eventClass", result.name().toStdString()}}};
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
            EXPECT_NE(result->toString(), "");
            if (const auto* list = dynamic_cast<const TextMessageEvent*>(result.get())) {
                for (const auto& message : list->messages())
                    message->toString();
            }
        });
        command->dispatchEvent(Event(Event::COMPLETE));
    });
}

TEST(Mutated, PushPayloadsGiveANotificationOrALogLine)
{
    auto& extension = FakePush::install("token");
    auto& push = PushService::instance();
    push.setSaveNotifications(true);
    push.init();
    const QList<QByteArray> samples{
        QByteArray::fromStdString(devserver::pushPayload({"Title", "A \"text\"\n"})),
        R"({"messageId":1.5e3,"contentTitle":[null,true,{"a":"\u00fc"}]})"};
    feedMutations(samples, [&](const QByteArray& payload) {
        const LogCapture log;
        extension.deliver(QString::fromUtf8(payload));
        EXPECT_TRUE(push.popLastNotification() || log.text().contains("onNotification Error"));
    });
}

} // namespace
