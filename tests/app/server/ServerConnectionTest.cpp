/*
 * Checks both directions of the server connection: what each command puts on the wire, and which
 * result event a reply turns into. With the fixture, a test scripts a reply, sends a command and
 * takes the result from the recorder, which listens to the client from the start. The journey runs
 * against the development server instead and takes one account from registration to deletion, so
 * each of its steps builds on the state that the earlier ones left there. The tests of the message
 * class need no server and look at its change events and at how its texts are kept apart.
 */
#include "app/server/ServerConnection.h"

#include "app/Configuration.h"
#include "framework/communication/push/PushService.h"
#include "platform/host/DesktopPush.h"
#include "platform/runtime/system/Deployment.h"
#include "platform/runtime/system/Device.h"
#include "tests/support/FakePush.h"
#include "tests/support/ResultRecorder.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/Themed.h"
#include "tools/devserver/Server.h"

using namespace orvane;
using namespace rig;

namespace {

std::shared_ptr<ConnectionTarget> targetAt(const QString& address)
{
    return std::make_shared<ConnectionTarget>(ConnectionProtocol::HTTPS, address);
}

class ServerConnectionTest : public Themed {
protected:
    // The members are built before this body runs, so init() already finds the fake push service
    // that the first member installed.
    ServerConnectionTest()
    {
        PushService::instance().init();
        client.addResultEventListener(&recorder);
    }

    // Wraps the body in a successful event of the given class. The class follows the body, so a
    // reader cannot count on knowing it first, and the command number is fixed at 1 whatever was
    // sent.
    void answerWith(const QByteArray& className, const QByteArray& body)
    {
        server.answerWith(Answer::of("<event>" + body
                                     + "<class>de.tessiform.logic.orvane.server::" + className
                                     + "</class><result><code>ok</code><refId>1</refId></result></event>"));
    }

    /// The path and the decoded query of the command, with the expected class but without its number.
    QString wireOf(CommandId id)
    {
        // Waits for the result, which means that the request has reached the server and is the
        // last one it lists.
        recorder.next();
        const SeenRequest request = server.requests().back();
        // "/version cmdId=3&eventClass=", followed by the qualified class, becomes "/version ->
        // VersionResultEvent". Ampersands are replaced last, because the first pattern contains
        // one. If the request carried another number than the returned id, that pattern would not
        // match and the comparison would fail.
        return QString(request.path + ' ' + QByteArray::fromPercentEncoding(request.query))
            .replace(QString("cmdId=%1&eventClass=").arg(id), "-> ")
            .replace("de.tessiform.logic.orvane.server::", "")
            .replace("de.sarvint.logic.communication.connection::URLResultEvent", "plain")
            .replace('&', ' ');
    }

    FakePush& push = FakePush::install();
    // Must stand before the client, whose initializer asks for the address.
    ScriptedServer server;
    ServerConnection client{targetAt(server.address())};
    ResultRecorder recorder;
};

using ServerJourney = Themed;

} // namespace

TEST_F(ServerConnectionTest, SendsEachCommandAsTheServerExpectsIt)
{
    // The blanks at both ends join it to the path before it and to the parameters or the arrow
    // after it.
    const QString login = " user_name=U user_password=p ";
    // Sent before the push service has a token: the device id then goes out empty instead of being
    // left out.
    EXPECT_EQ(wireOf(client.serverLogin("U", "p")),
              "/login" + login + "device_id= device_service=gcm -> LoginResultEvent");
    // From here on, the commands that name the device carry this token.
    push.token = "T";
    EXPECT_EQ(wireOf(client.serverVersion()), "/version -> VersionResultEvent");
    EXPECT_EQ(wireOf(client.serverRegisterAccount("U", "p", "f", "l", "z", "s")),
              "/account/add" + login
                  + "user_firstname=f user_lastname=l user_zip=z user_street=s -> RegistrationResultEvent");
    // Zip and street are sent even when empty, while the names and the new password are left out
    // when they are not given.
    EXPECT_EQ(wireOf(client.serverUpdateAccount("U", "p")),
              "/account/update" + login + "user_zip= user_street= -> plain");
    EXPECT_EQ(wireOf(client.serverUpdateAccount("U", "p", "f", "l", "z", "s", "n")),
              "/account/update" + login
                  + "user_firstname=f user_lastname=l user_zip=z user_street=s user_newPassword=n -> plain");
    EXPECT_EQ(wireOf(client.serverResetPassword("U")),
              "/account/resetRequest user_name=U -> PasswordResetResultEvent");
    // A list becomes one parameter repeated for each entry, in the order of the list.
    EXPECT_EQ(wireOf(client.serverLink("U", "p", {"1", "2"})),
              "/link" + login + "device_id=T phone_numbers=1 phone_numbers=2 -> plain");
    EXPECT_EQ(wireOf(client.serverAddPhoneNumbers("U", "p", "1")),
              "/phonenumber/add" + login + "phone_number=1 -> plain");
    EXPECT_EQ(wireOf(client.serverConfirmPhoneNumber("U", "p", "1", "t")),
              "/phonenumber/confirm" + login + "phone_number=1 tan=t -> plain");
    EXPECT_EQ(wireOf(client.serverGetMessages("U", "p")),
              "/messages/get" + login + "device_id=T -> TextMessageEvent");
    EXPECT_EQ(wireOf(client.serverUpdateMessage("U", "p", "7", true, false)),
              "/messages/update" + login + "message_id=7 is_read=true delete=false -> plain");
    EXPECT_EQ(wireOf(client.serverDeleteAccount("U", "p")),
              "/account/delete" + login + "-> DeleteAccountResultEvent");
}

TEST_F(ServerConnectionTest, TakesAnyVersionReplyAsItIsButLogsNoQuery)
{
    const LogCapture log;
    // Neither the status 500 nor the missing event markup matters for this command: the whole body
    // becomes the message of a result with code OK. As the reply names no command, the referring
    // id is 0.
    server.answerWith(Answer::of("<p>/login?user_password=x</p>\n", 500));
    client.serverVersion();
    const auto& result = recorder.next<VersionResultEvent>();
    EXPECT_EQ(result.resultCode(), ResultCode::RC_OK);
    EXPECT_EQ(result.resultMessage(), "<p>/login?user_password=x</p>\n");
    EXPECT_EQ(result.referringCommandId(), 0u);
    // The logged line ends before the question mark, so the password in the query does not reach
    // the log.
    EXPECT_THAT(log.lines(), Contains("info: server version <p>/login"));
}

TEST_F(ServerConnectionTest, ReadsTheAccountOfALoginReply)
{
    // The reply repeats, omits and empties elements on purpose. Of two first names the later one
    // counts, the missing last name is nullopt, the empty zip is an empty string, and the unknown
    // age is passed over.
    answerWith("LoginResultEvent",
               "<loginResult><links><deviceId>a</deviceId><phoneNumber>2</phoneNumber></links>"
               "<account><firstname>old</firstname><firstname>Ada</firstname><age>36</age><zip/></account>"
               "<phoneNumbers>2</phoneNumbers><deviceIds>a</deviceIds><phoneNumbers>1</phoneNumbers>"
               "<links><phoneNumber>1</phoneNumber><deviceId>a</deviceId></links><links/></loginResult>");
    client.serverLogin("u", "p");
    const auto& login = recorder.next<LoginResultEvent>();
    EXPECT_EQ(login.firstName(), "Ada");
    EXPECT_EQ(login.lastName(), std::nullopt);
    EXPECT_EQ(login.zip(), "");
    EXPECT_THAT(login.phoneNumbers(), ElementsAre("2", "1"));
    EXPECT_THAT(login.deviceIDs(), ElementsAre("a"));
    // Links are gathered by device: the two for "a" add up to "2" and "1" in the order of the
    // reply, whichever child comes first inside them. The empty link still yields an entry, with
    // an empty device and one empty number.
    EXPECT_EQ(login.links(), (std::map<QString, QStringList>{{"a", {"2", "1"}}, {"", {""}}}));
}

TEST_F(ServerConnectionTest, ReadsMessagesAndOnlyTheTimesThatAreWholeNumbers)
{
    // Of two ids the first counts here, unlike the first names of a login. The invalid byte turns
    // into the replacement character. Blanks around a time are accepted, but a date or a fraction
    // gives 0. Only the exact word "false" marks a message as read, so "False" leaves it unread.
    const QByteArray three =
        "<textMessage><isUnread>false</isUnread><id>1</id><id>9</id><title>Grüße</title>"
        "<content>a &lt; b\xFF</content><sender>s</sender><receiver>r</receiver>"
        "<creationTime>1700000000123</creationTime><updateTime> 5 </updateTime></textMessage>"
        "<textMessage><isUnread>False</isUnread><title/><creationTime>2023-11-14</creationTime>"
        "<updateTime>1.5</updateTime></textMessage><other/><textMessage/>";
    // An empty title stays an empty string, whereas a missing one prints as null. The foreign
    // element between the messages yields no entry.
    const QStringList expected{"1|Grüße|a < b\uFFFD|s|r|1700000000123|5|true",
                               "null||null|null|null|0|0|false", "null|null|null|null|null|0|0|false"};
    for (const int repeats : {1, 500}) { // a long list is read in another way
        answerWith("TextMessageEvent", "<textMessages>" + three.repeated(repeats) + "</textMessages>");
        client.serverGetMessages("u", "p");
        QStringList messages;
        for (const auto& message : recorder.next<TextMessageEvent>().messages()) {
            messages << formatText("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}", message->messageId(), message->title(),
                                   message->content(), message->sender(), message->receiver(),
                                   message->creationTime(), message->updateTime(), message->isRead());
        }
        QStringList repeatedlyExpected;
        for (int round = 0; round < repeats; ++round)
            repeatedlyExpected << expected;
        EXPECT_EQ(messages, repeatedlyExpected) << repeats;
    }

    // Without a list the reply cannot become a message event, even though it names that class, and
    // arrives as the plain result event.
    answerWith("TextMessageEvent", "");
    client.serverGetMessages("u", "p");
    EXPECT_EQ(recorder.next().classType().simpleName(), "URLResultEvent");
}

TEST_F(ServerConnectionTest, IsConnectedOncePushRegistrationHasEndedInAnyWay)
{
    // The registration may fail, get no answer for ten seconds or succeed. Success comes last,
    // because the end of the test needs a registration that is confirmed.
    const std::function<void()> endings[] = {[&] { push.reportError(); }, [] { advance(10s); },
                                             [&] { push.confirmRegistration(); }};
    for (const auto& endRegistration : endings) {
        // A fresh connection for each ending, so that each one starts out unconnected.
        ServerConnection connection(targetAt("host/"));
        connection.start();
        EXPECT_EQ(connection.connectionState(), ConnectionState::CONNECTING);
        endRegistration();
        EXPECT_EQ(connection.connectionState(), ConnectionState::CONNECTED);
    }
    // The fixture's client has heard nothing of this, as it was never started. Once it starts, it
    // is connected at once, because the registration is already there.
    EXPECT_EQ(client.connectionState(), ConnectionState::NOT_CONNECTED);
    client.start();
    EXPECT_EQ(client.connectionState(), ConnectionState::CONNECTED);
}

TEST(TextMessage, AnnouncesOnlyRealChanges)
{
    TextMessage message({.title = "Hi"});
    QStringList changes;
    message.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](PropertyChangeEvent& event) {
        changes << formatText("{0}: {1} to {2}", event.property(), event.oldValue(), event.newValue());
    });
    // The second round sets the same values again and must announce nothing, so three changes are
    // expected and not six.
    for (int round = 0; round < 2; ++round) {
        message.setIsRead(true);
        message.setTitle("Grüße");
        message.setContent("");
    }
    // Going from null to an empty text counts as a change.
    EXPECT_THAT(changes, ElementsAre("isRead: false to true", "title: Hi to Grüße", "content: null to "));
}

TEST(TextMessage, KeepsTheOtherTextsWhenOneChanges)
{
    // A list holds thousands of messages: with its owner's count, one takes 128 bytes of the heap.
    EXPECT_LE(sizeof(TextMessage), 96u);

    const auto textsOf = [](const TextMessage& message) {
        return formatText("{0}|{1}|{2}|{3}|{4}", message.messageId(), message.title(), message.content(),
                          message.sender(), message.receiver());
    };
    // Sets the last text while the four before it are null, and these must stay null.
    TextMessage blank;
    EXPECT_EQ(textsOf(blank), "null|null|null|null|null");
    blank.setReceiver("r");
    EXPECT_EQ(textsOf(blank), "null|null|null|null|r");

    // The sender is empty and the receiver is not set. The two must stay distinct through all the
    // steps.
    TextMessage message({.messageId = "7", .title = "Hi", .content = "Grüße", .sender = ""});
    EXPECT_EQ(textsOf(message), "7|Hi|Grüße||null");
    // The steps build on each other, so each expected line shows all five texts after every change
    // so far. The title grows from 2 to 26 characters and later shrinks to 1, and the content goes
    // to null and back, which would reveal a neighbour that is overwritten or shifted.
    const std::pair<std::function<void()>, QString> steps[] = {
        {[&] { message.setTitle("A title longer than before"); }, "7|A title longer than before|Grüße||null"},
        {[&] { message.setContent(std::nullopt); }, "7|A title longer than before|null||null"},
        {[&] { message.setMessageId(""); }, "|A title longer than before|null||null"},
        {[&] { message.setSender("s"); }, "|A title longer than before|null|s|null"},
        {[&] { message.setTitle("T"); }, "|T|null|s|null"},
        {[&] { message.setContent("c"); }, "|T|c|s|null"},
        {[&] { message.setReceiver("ü"); }, "|T|c|s|ü"},
    };
    for (const auto& [step, expected] : steps) {
        step();
        EXPECT_EQ(textsOf(message), expected);
    }
}

TEST_F(ServerJourney, LeadsFromRegistrationThroughAPushedMessageToDeletion)
{
    const QString user = "ada@example.com";
    // Each of these characters means something in a query. Decoded once too often, "%41" would
    // become "A" and the password would no longer match.
    const QString password = "a+b &%41=ü";
    const QString number = "00491701234567";
    devserver::Server server;
    Deployment::current() = {"localhost", server.port(), server.caFile().c_str(), server.pushUrl().c_str()};
    // Makes the login name the service "apns", which is checked below, where the fixture's device
    // names "gcm".
    Device::current().os = "iPhone OS 6.1 iPhone5,2";
    // Installed before init(), which is called on the push service right after.
    Service<PushExtension>::install(std::make_shared<DesktopPush>());
    auto& push = PushService::instance();
    push.init();
    push.setSaveNotifications(true);

    const LogCapture log;
    ServerConnection client(targetAt(orvane::Configuration::serverAddress()));
    ResultRecorder recorder;
    client.addResultEventListener(&recorder);
    // The command is sent while the argument is evaluated, so its result is the next one to
    // arrive. Each command needs exactly one result taken, or later calls would compare the wrong
    // ids.
    const auto codeOf = [&](CommandId id) {
        const auto& result = recorder.next();
        EXPECT_EQ(result.referringCommandId(), id);
        return result.resultCode()->code();
    };
    const auto fetch = [&] {
        client.serverGetMessages(user, password);
        return recorder.next<TextMessageEvent>().messages();
    };

    client.start();
    ASSERT_TRUE(waitUntil([&] { return client.connectionState() == ConnectionState::CONNECTED; }));
    client.serverVersion();
    EXPECT_EQ(recorder.next<VersionResultEvent>().resultMessage(), "1.0");

    EXPECT_EQ(codeOf(client.serverResetPassword(user)), "PASS_RESET_NOT_EXISTING_ACCOUNT");
    ASSERT_EQ(codeOf(client.serverRegisterAccount(user, password, "Ada", "Löwe")), "ok");
    EXPECT_EQ(server.account(user.toStdString())->password, password.toStdString());
    EXPECT_EQ(codeOf(client.serverRegisterAccount(user, "other", "A", "L")), "account_exists");
    EXPECT_EQ(codeOf(client.serverLogin(user, "wrong")), "auth_error");
    EXPECT_EQ(codeOf(client.serverLogin(user, password)), "ok");
    EXPECT_EQ(server.requests("login").back()["device_service"], "apns");

    EXPECT_EQ(codeOf(client.serverAddPhoneNumbers(user, password, number)), "ok");
    // A wrong code fails but does not use up the right one, which is accepted next.
    EXPECT_EQ(codeOf(client.serverConfirmPhoneNumber(user, password, number, "0")), "failed");
    EXPECT_EQ(codeOf(client.serverConfirmPhoneNumber(user, password, number, server.lastCode().c_str())),
              "ok");
    EXPECT_EQ(codeOf(client.serverLink(user, password, {number})), "ok");
    // Logs in again because the name and the links are read from a login reply, and the link was
    // made only after the first login.
    client.serverLogin(user, password);
    const auto& login = recorder.next<LoginResultEvent>();
    EXPECT_EQ(login.lastName(), "Löwe");
    EXPECT_TRUE(push.isRegistered() && login.hasDevicePhoneNo(push.deviceToken()));

    EXPECT_THAT(fetch(), IsEmpty());
    // The message reaches the client in two ways: as a push, which is waited for by the count of
    // notifications, and in the list fetched afterwards.
    server.deliver(user.toStdString(), {.title = "Tea?", .content = "At <5> & later", .creationTime = 1234});
    ASSERT_TRUE(waitUntil([&] { return push.notificationCount() == 1; }));
    // Copies the entry out of a temporary list, so it outlives that list.
    const auto message = fetch().at(0);
    EXPECT_EQ(message->content(), "At <5> & later");
    EXPECT_EQ(message->creationTime(), 1234);
    EXPECT_FALSE(message->isRead());

    EXPECT_EQ(codeOf(client.serverUpdateMessage(user, password, *message->messageId(), true, false)), "ok");
    EXPECT_TRUE(fetch().at(0)->isRead());
    EXPECT_EQ(codeOf(client.serverUpdateMessage(user, password, *message->messageId(), true, true)), "ok");
    EXPECT_THAT(fetch(), IsEmpty());

    // Sets only a new password to something not empty; the deletion that follows has to use it.
    EXPECT_EQ(codeOf(client.serverUpdateAccount(user, password, "", "", "", "", "n3w")), "ok");
    EXPECT_EQ(codeOf(client.serverDeleteAccount(user, "n3w")), "ok");
    EXPECT_FALSE(server.account(user.toStdString()));

    server.stop();
    // With the server gone the client makes up the result itself, and codeOf() checks that it
    // still refers to the command.
    EXPECT_EQ(codeOf(client.serverLogin(user, password)), "io_error");
    EXPECT_THAT(log.lines(), Contains("info: account deleted successful"));
    // The password's "%41" is looked for as it stands and in its encoded form "%2541", along with
    // the new password.
    for (const char* secret : {"%41", "%2541", "n3w"})
        EXPECT_FALSE(log.text().contains(secret)) << secret;
}
