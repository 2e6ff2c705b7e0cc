/*
 * Drives the push service against a fake extension and checks its return values, events, log and
 * the calls that reach the extension. Registering and unregistering each take two steps: a call
 * starts the step, and an answer from the extension or a timeout ends it. The fixture turns every
 * event into a line of text in one shared list, so an expectation checks both content and order.
 * Tests empty that list with `takeEvents` between phases and move time with `advance`.
 */
#include "framework/communication/push/PushService.h"

#include "BuildSettings.h"
#include "platform/runtime/files/File.h"
#include "platform/runtime/sound/SoundPlayer.h"
#include "tests/support/FakePush.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace sarvint;

namespace {

class PushServiceTest : public testing::Test {
protected:
    PushServiceTest()
    {
        // Both listeners write to the same list, which is how a test sees that a registration
        // event comes before the notification reporting it.
        service.addEventListener(PushEvent::TYPE_REGISTRATION,
                                 [this](PushEvent& event) { events << event.kind(); });
        // The four fields are joined with bars, so an empty one still leaves its bar: a report
        // without ticker text ends in "|".
        service.addEventListener(PushEvent::TYPE_NOTIFICATION, [this](PushEvent& event) {
            const auto& data = event.data().value();
            // The plus signs mark a key that has no label here.
            events << formatText("{0}|{1}|{2}|{3}", data.messageId(), data.contentTitle(),
                                 data.contentMessage(), data.tickerMessage())
                          .remove('+');
        });
    }

    void initWithReports()
    {
        // Set before `init`, because `init` can itself end in a report, as when push is not
        // supported. Reports arrive as notifications with the message id DUMMY.
        service.setReportRegistrationResultAsNotification(true);
        service.init();
    }

    // Returns the collected lines and leaves the list empty, so the next expectation sees only
    // what happened since.
    QStringList takeEvents() { return std::exchange(events, {}); }

    // Members are built in this order, so the fake is in place before the fixture asks for the
    // service.
    FakePush& extension = FakePush::install();
    PushService& service = PushService::instance();
    QStringList events;
};

TEST_F(PushServiceTest, RegistersAndUnregistersOneStepAtATime)
{
    initWithReports();
    // A repeated `init` does nothing more: "initialize" appears once in the calls checked at the
    // end.
    service.init();
    EXPECT_FALSE(service.unregister());
    EXPECT_TRUE(service.registerDevice());
    // While a registration is pending, asking again returns true without a second request, but the
    // opposite step is refused.
    EXPECT_TRUE(service.registerDevice());
    EXPECT_FALSE(service.unregister());
    extension.confirmRegistration("abc");
    EXPECT_EQ(service.deviceToken(), "abc");
    EXPECT_FALSE(service.registerDevice());
    // The minute is longer than the timeout, so the exact list below also shows that the
    // confirmation stopped the timer.
    advance(1min);
    EXPECT_THAT(takeEvents(), ElementsAre("PUSH_REGISTRATION_SETTING", "PUSH_REGISTRATION_SET",
                                          "DUMMY|Push registration info|Registration successful|"));

    EXPECT_TRUE(service.unregister());
    EXPECT_TRUE(service.unregister());
    EXPECT_FALSE(service.registerDevice());
    extension.confirmUnregistration();
    EXPECT_FALSE(service.isRegistered());
    EXPECT_THAT(takeEvents(), ElementsAre("PUSH_REGISTRATION_CANCELLING", "PUSH_REGISTRATION_CANCELED",
                                          "DUMMY|Push registration info|Deregistration successful|"));
    // Four calls each of `registerDevice` and `unregister` led to one request each; the others
    // were refused or joined a pending step.
    EXPECT_THAT(extension.calls,
                ElementsAre("initialize", QString("register ") + settings::PUSH_SENDER_ID, "unregister"));
}

TEST_F(PushServiceTest, KeepsTheTokenOutOfTheLog)
{
    const LogCapture log;
    service.init();
    service.registerDevice();
    extension.confirmRegistration("0123abcd");
    // Asking again while registered provokes the "already registered" message, a likely place for
    // the token to be printed.
    service.registerDevice();
    EXPECT_TRUE(log.text().contains("already registered"));
    EXPECT_FALSE(log.text().contains("0123abcd"));
}

TEST_F(PushServiceTest, EndsAStepThatFailsOrGetsNoAnswer)
{
    initWithReports();
    service.registerDevice();
    extension.reportError();
    EXPECT_THAT(takeEvents(), ElementsAre("PUSH_REGISTRATION_SETTING", "PUSH_REGISTRATION_ERROR",
                                          "DUMMY|Push registration error|Registration failed|"));

    service.registerDevice();
    // 9999 ms brings no event and one more millisecond does, which pins the timeout to exactly ten
    // seconds.
    advance(9999ms);
    EXPECT_THAT(takeEvents(), ElementsAre("PUSH_REGISTRATION_SETTING"));
    advance(1ms);
    EXPECT_THAT(takeEvents(), ElementsAre("PUSH_REGISTRATION_ERROR",
                                          "DUMMY|Push registration error|Registration timed out.|"));

    // A confirmation that comes after the timeout is still accepted, and leaves the device
    // registered for the unregistering below.
    extension.confirmRegistration();
    EXPECT_THAT(takeEvents(), Contains("PUSH_REGISTRATION_SET"));

    extension.broken = true;
    // The call returns false and sends no PUSH_REGISTRATION_CANCELLING, yet the timeout still runs
    // and reports the end of the step.
    EXPECT_FALSE(service.unregister());
    advance(1min);
    EXPECT_THAT(takeEvents(), ElementsAre("PUSH_REGISTRATION_ERROR",
                                          "DUMMY|Push deregistration error|Deregistration timed out|"));
}

TEST_F(PushServiceTest, StaysUninitializedUntilTheExtensionWorks)
{
    extension.broken = true;
    initWithReports();
    extension.broken = false;
    extension.supported = false;
    service.init();
    EXPECT_FALSE(service.registerDevice());
    EXPECT_FALSE(service.unregister());
    // The list holds nothing but these reports, so no registration step was announced while the
    // service was uninitialized.
    EXPECT_EQ(takeEvents(), QStringList(3, "DUMMY|Push registration error|Push not supported|"));

    extension.supported = true;
    // Earlier failures are not final: once the extension works, another `init` is enough to make
    // registering possible.
    service.init();
    EXPECT_TRUE(service.registerDevice());
}

TEST_F(PushServiceTest, StaysRegisteredWhenTheProcessEnds)
{
    service.init();
    // No registration was asked for here; the service also takes a confirmation that the extension
    // sends by itself.
    extension.confirmRegistration();
    Runtime::instance().addEventListener(Runtime::EXITING, [&] { events << toText(service.unregister()); });
    Runtime::instance().exit();
    EXPECT_THAT(events, ElementsAre("PUSH_REGISTRATION_SET", "false"));
    // No "unregister" reached the extension although a listener asked for it during exit, so the
    // device goes on receiving pushes.
    EXPECT_THAT(extension.calls, ElementsAre("initialize"));
}

TEST_F(PushServiceTest, ReadsWhatItCanOfAPayload)
{
    service.init();
    // Missing keys read as INVALID, while numbers, null and booleans become their text. An array
    // is valid JSON without any of the keys, so it still gives an event with four INVALID fields.
    // A bare null and malformed JSON give no event.
    const std::pair<QString, QStringList> cases[] = {
        {R"({"messageId":"7","contentTitle":"Hi"})", {"7|Hi|INVALID|INVALID"}},
        {R"({"messageId":7,"contentTitle":null,"contentText":true,"tickerText":"ü"})", {"7|null|true|ü"}},
        {"[1]", {"INVALID|INVALID|INVALID|INVALID"}},
        {"null", {}},
        {"{oops", {}},
    };
    for (const auto& [payload, expected] : cases) {
        const LogCapture log;
        extension.deliver(payload);
        EXPECT_EQ(takeEvents(), expected);
        // The error is logged exactly when no event was sent, so each payload leaves a trace one
        // way or the other.
        EXPECT_EQ(log.text().contains("error: PushService.onNotification Error: "), expected.isEmpty());
    }
}

TEST_F(PushServiceTest, KeepsTheLastTwentyNotificationsOnRequest)
{
    service.init();
    extension.deliver();
    // Saving is off at first: the delivery above is not kept, and there is no list to return.
    EXPECT_FALSE(service.notifications());
    EXPECT_FALSE(service.popLastNotification());

    for (int id = 1; id <= 21; ++id) {
        // Switching saving on again in each round must not clear the list, or only the last
        // notification would be left.
        service.setSaveNotifications(true);
        extension.deliver(QString(R"({"messageId":%1})").arg(id));
    }
    EXPECT_EQ(service.notificationCount(), 20u);
    // Of the ids 1 to 21 the oldest is dropped, so the list runs from 2 to 21. Popping takes 21
    // from the end and makes 20 the last.
    EXPECT_EQ(service.notifications()->front().messageId(), "2");
    EXPECT_EQ(service.popLastNotification()->messageId(), "21");
    EXPECT_EQ(service.getLastNotification()->messageId(), "20");

    // Switching saving off discards what was kept; switching it on again starts with nothing.
    service.setSaveNotifications(false);
    service.setSaveNotifications(true);
    EXPECT_FALSE(service.getLastNotification());
}

TEST_F(PushServiceTest, SoundsOnlyWhenAskedToAndActive)
{
    struct Speaker : SoundPlayer {
        void play(const QString& asset) override
        {
            // Bytes 8 to 11 of a WAV file spell "WAVE", so the check proves that the asset exists
            // and holds that format, not just that some name was passed.
            played << QString::fromLatin1(File(asset).read().mid(8, 4));
        }
        QStringList played;
    };
    const auto speaker = std::make_shared<Speaker>();
    Service<SoundPlayer>::install(speaker);
    service.init();

    extension.deliver();
    service.setSoundOnNewNotification(true);
    Runtime::instance().setActive(false);
    extension.deliver();
    // Neither delivery made a sound: the first came before sounds were switched on, the second
    // while the application was inactive.
    EXPECT_THAT(speaker->played, IsEmpty());
    Runtime::instance().setActive(true);
    extension.deliver();
    EXPECT_THAT(speaker->played, ElementsAre("WAVE"));
}

} // namespace
