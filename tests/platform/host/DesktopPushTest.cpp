/*
 * Runs DesktopPush against a scripted server and checks registration, the passing on of streamed
 * lines, the token that outlives a restart and the pauses between attempts to reconnect. The
 * fixture sets the server's address before it creates the push object, and gathers the events in
 * one list from which the tests take the oldest first. Pauses are passed by advancing the clock,
 * so a minute costs no real minute.
 */
#include "platform/host/DesktopPush.h"

#include "platform/runtime/files/File.h"
#include "platform/runtime/system/Deployment.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/Testing.h"

using namespace rig;

namespace {

class DesktopPushTest : public testing::Test {
protected:
    DesktopPushTest()
    {
        Deployment::current().pushUrl = gateway.url("push");
        gateway.answerWith(Answer::stream());
        restart();
    }

    // Replaces the push object by a fresh one, as a new start of the app would, so what it still
    // knows must have been stored. The listeners are added before initialize so that they hear
    // what it sends from there on.
    void restart()
    {
        using Notice = PushExtensionEvent;
        push = std::make_shared<DesktopPush>();
        for (const auto type : {Notice::REGISTER_SUCCESS, Notice::UNREGISTERED, Notice::ERROR,
                                Notice::NOTIFICATION, Notice::FOREGROUND_NOTIFICATION}) {
            push->addEventListener(type, [this](Notice& event) {
                notices << QString::fromUtf8(event.type()) + ' ' + event.data();
            });
        }
        push->initialize();
    }

    QString nextNotice()
    {
        // An empty string means that no notice came in time.
        return waitUntil([&] { return !notices.isEmpty(); }) ? notices.takeFirst() : "";
    }

    QString registered()
    {
        push->registerDevice({});
        // Registering does not wait for the server, so the token stays empty until the stream is
        // open.
        EXPECT_EQ(push->deviceToken(), "");
        EXPECT_EQ(nextNotice(), "registerSuccess the stream is open");
        return push->deviceToken();
    }

    /// Waits until the stream has ended, lets the pause pass, and gives its length.
    Milliseconds sitOutPause()
    {
        const auto pause = [] { return *Clock::instance().nextDue() - Clock::instance().now(); };
        // A timer further off than LONGEST_PAUSE is not taken for a pause, so the wait goes on.
        // Something must be scheduled, because nextDue is dereferenced unchecked.
        EXPECT_TRUE(waitUntil([&] { return pause() <= DesktopPush::LONGEST_PAUSE; }));
        const auto length = pause();
        advance(length);
        return length;
    }

    void expectStreams(std::size_t count)
    {
        // The count covers the requests since the fixture was built, failed ones included.
        ASSERT_TRUE(waitUntil([&] { return gateway.requests().size() == count; }));
        gateway.send("{}\n");
        EXPECT_EQ(nextNotice(), "foregroundNotification {}");
    }

    ScriptedServer gateway;
    std::shared_ptr<DesktopPush> push;
    QStringList notices;
};

TEST_F(DesktopPushTest, RegistersAndPassesOnEachLineThatIsNotEmpty)
{
    const auto token = registered();
    EXPECT_THAT(token.toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(gateway.requests().at(0).path, "/push/" + token.toLatin1() + "/raw");

    // The empty lines around the text must give no notice, or the next call of nextNotice would
    // return one of them.
    gateway.send("\n{\"a\":1}\n\n");
    EXPECT_EQ(nextNotice(), "foregroundNotification {\"a\":1}");
    Runtime::instance().setActive(false);
    gateway.send("2\n");
    EXPECT_EQ(nextNotice(), "notification 2");
}

TEST_F(DesktopPushTest, KeepsItsRegistrationAcrossRestartsAndItsTokenForGood)
{
    const auto token = registered();
    restart();
    EXPECT_EQ(push->deviceToken(), token);
    // The second request comes from the restarted object, which reconnects without being
    // registered again.
    expectStreams(2);

    push->unregister();
    EXPECT_EQ(nextNotice(), "unregistered the stream is closed");
    EXPECT_FALSE(Clock::instance().nextDue());
    restart();
    EXPECT_EQ(push->deviceToken(), "");
    // Unregistering hid the token but did not discard it: the same one comes back.
    EXPECT_EQ(registered(), token);

    Deployment::current().pushUrl.clear();
    restart();
    EXPECT_FALSE(push->isSupported());
    EXPECT_EQ(push->deviceToken(), "");
}

TEST_F(DesktopPushTest, NeverPutsADamagedTokenIntoTheAddress)
{
    registered();
    // Six characters and 26 letters make 32, the length of a proper token, so a check of the
    // length alone would accept this one.
    File::applicationStorageDirectory().resolvePath("push/token").write("../../" + QByteArray(26, 'a'));
    restart();
    EXPECT_EQ(push->deviceToken(), "");
    EXPECT_FALSE(registered().contains('/'));
}

TEST_F(DesktopPushTest, AFailedRegistrationIsAnErrorAndIsNotRepeated)
{
    // A refusal and a broken connection must each give a single error and leave no timer for
    // another attempt.
    for (const auto& answer : {Answer::of("{}\n", 403), Answer::hangUpAfter()}) {
        gateway.answerWith(answer);
        push->registerDevice({});
        EXPECT_TRUE(nextNotice().startsWith("error "));
        EXPECT_THAT(notices, IsEmpty());
        EXPECT_EQ(push->deviceToken(), "");
        EXPECT_FALSE(Clock::instance().nextDue());
    }
}

TEST_F(DesktopPushTest, ReopensASilentOrBrokenStreamWithGrowingPauses)
{
    const auto token = registered();
    expectStreams(1);
    gateway.answerWith(Answer::of("busy\n", 503));
    advance(DesktopPush::SILENCE_LIMIT);
    // The pauses double from 1 s and are capped at 60 s, where doubling would give 64. The first
    // stream and seven retries make eight requests.
    for (const auto pause : {1s, 2s, 4s, 8s, 16s, 32s, 60s})
        EXPECT_EQ(sitOutPause(), pause);
    ASSERT_TRUE(waitUntil([&] { return gateway.requests().size() == 8; }));

    gateway.answerWith(Answer::stream());
    EXPECT_EQ(sitOutPause(), 60s);
    expectStreams(9);
    EXPECT_EQ(push->deviceToken(), token);

    advance(DesktopPush::SILENCE_LIMIT);
    // The stream that worked in between resets the pause, which starts at 1 s again.
    EXPECT_EQ(sitOutPause(), 1s);
}

} // namespace
