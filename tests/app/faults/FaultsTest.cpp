/*
 * Breaks the server, the push gateway, the disk or the process itself in the middle of a journey,
 * then checks that the app reports it, recovers and keeps its stored login whole. Network faults
 * come from the local server, which can be stopped or told to hold or spoil a reply. Disk faults
 * come from a file size limit or from killing a child process. What was really stored is found out
 * by initialising the settings manager again, which reads the files afresh.
 */
#include "app/server/settings/OrvaneSettingsManager.h"
#include "app/session/OrvaneManager.h"
#include "app/views/MessageListView.h"
#include "app/views/NewOrExistingNumberView.h"
#include "framework/communication/connection/URLCommand.h"
#include "framework/communication/push/PushService.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/logic/logging/LogSetup.h"
#include "platform/host/DesktopPush.h"
#include "tests/app/RunningApp.h"
#include "tests/support/Mutator.h"
#include "tests/support/RecordingUrlLauncher.h"

#include <QDirIterator>
#include <QUrl>

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

using namespace rig;
using namespace orvane;

namespace {

// Waits until the app has subscribed once more than before, then sends a push. The title carries
// the count, as in "News 1", so a message from an earlier call cannot satisfy the wait.
void expectPushAfterNextStream(RunningApp& app, std::size_t streamsSoFar)
{
    ASSERT_TRUE(waitUntil([&] { return app.server.subscriptions().size() > streamsSoFar; }));
    // Goes 1 ms beyond the view's minimum time between fetches before the push arrives.
    advance(MessageListView::MIN_GET_MESSAGE_TIME_TO_LAST + 1ms);
    const std::string title = "News " + std::to_string(streamsSoFar);
    app.server.deliver(DEMO_USER, {title, "Text"});
    EXPECT_TRUE(app.awaitText(QString::fromStdString(title)));
}

TEST(Outage, EachWaitEndsInAMessageAndPushesArriveAgain)
{
    RunningApp app;
    app.enterDemoAccount();
    advance(2s);
    // The server takes the request but does not answer, so only the app's own timeout can end the
    // wait.
    app.server.intercept("messages/get", {.hold = true});
    app.tap(Keys::LOC_REFRESH_BUTTON_UPDATE);
    // The first fetch belonged to the login. The second must have reached the server before the
    // clock jumps, or the timeout would not be tested on a held request.
    app.awaitRequest("messages/get", 2);
    advance(URLCommand::DEFAULT_REQUEST_TIMEOUT);
    ASSERT_TRUE(app.dismiss(Keys::LOC_FETCHING_MESSAGES_FAILED));

    app.server.stop();
    app.tap(Keys::LOC_REFRESH_BUTTON_UPDATE);
    ASSERT_TRUE(app.dismiss(Keys::LOC_FETCHING_MESSAGES_FAILED));
    app.server.start();
    // Whatever pause the push client has reached by now, none is longer than this, so a new
    // attempt falls due.
    advance(DesktopPush::LONGEST_PAUSE);
    expectPushAfterNextStream(app, 1);

    // The silence has to last until the stream is given up, and then the first pause until the
    // next attempt.
    advance(DesktopPush::SILENCE_LIMIT + DesktopPush::FIRST_PAUSE); // the gateway stalls
    expectPushAfterNextStream(app, 2);
}

TEST(Outage, AGatewayThatIsDownAtTheFirstStartIsTriedAgainAtTheLogin)
{
    // The server is stopped before the app exists, so no stream has been opened yet; hence the 0
    // at the end.
    RunningApp app({.prepare = &devserver::Server::stop});
    app.server.start();
    app.logInAsDemo();
    ASSERT_TRUE(app.await([] { return PushService::instance().isRegistered(); }));
    app.tap(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_USE_EXISTING);
    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.awaitText("Dinner at 7?"));
    expectPushAfterNextStream(app, 0);
}

TEST(Password, IsInNoFileAndNoErrorReportAfterAJourneyWithFailures)
{
    // Each way of encoding leaves the letters as they are.
    const QString password = "Zebra \"+&ü Quartz";
    const auto& launcher = RecordingUrlLauncher::install();
    RunningApp app;
    // Set after the app's start, with all levels on and the file as target, so that a password
    // slipping into any log line would end up on the disk.
    LogSetup::LOG_DEBUG_ENABLED = LogSetup::LOG_INFO_ENABLED = LogSetup::LOG_WARN_ENABLED = true;
    LogSetup::LOG_ERROR_ENABLED = LogSetup::LOG_FATAL_ENABLED = true;
    LogSetup::setLOG_TARGET_FILE(true);
    LogSetup::setup();

    app.enterDemoAccount(true);
    app.chooseFromMenu(Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING);
    app.fill(2, password);
    app.fill(3, password);
    // Builds text that looks like a request with the password in it, for a faulty server to send
    // back.
    const auto quoting = [](const QString& text) {
        return ("/OrvaneServer/login?user_password=" + text + "&cmdId=1&eventClass=x").toStdString();
    };
    const auto encoded = quoting(QUrl::toPercentEncoding(password));
    // A dropped connection, an error code, a status 500, a broken event and a status 404. Three of
    // them echo the password, and each must end in the same message.
    for (const devserver::Interception& failure : {devserver::Interception{.drop = true},
                                                   {.code = "auth_error"},
                                                   {.body = "<html>" + encoded, .status = 500},
                                                   {.body = "<event>" + quoting(password)},
                                                   {.body = encoded, .status = 404}}) {
        app.server.intercept("account/update", failure);
        app.tap(Keys::LOC_EDIT_ACCOUNT_VIEW_UPDATE_BUTTON);
        ASSERT_TRUE(app.dismiss(Keys::LOC_ERROR_ACCOUNT_UPDATE_FAILED));
    }
    // No interception is set for this attempt, so the change goes through.
    app.tap(Keys::LOC_EDIT_ACCOUNT_VIEW_UPDATE_BUTTON);
    ASSERT_TRUE(app.awaitText("Dinner at 7?"));
    // The search below proves something only if this password was really stored.
    ASSERT_EQ(storedLogin().credentials()->password(), password);
    advance(2s);
    app.server.stop();
    app.tap(Keys::LOC_REFRESH_BUTTON_UPDATE);
    ASSERT_TRUE(app.dismiss(Keys::LOC_FETCHING_MESSAGES_FAILED));

    const ExpectedErrors errors;
    // The error brings up a question, and Yes opens a mail with the report, which is searched as
    // well.
    guarded([] { throw Error("unexpected"); });
    app.screen.settle();
    app.tap(sarvint::LocalizationKeys::LOC_YES);
    advance(3s);
    ASSERT_EQ(launcher.opened.size(), 1);
    // Shows that the log file was in use; an empty one would pass the search for no reason.
    ASSERT_TRUE(LogSetup::logFile().read().contains("server io error"));

    QMap<QString, QByteArray> written{{"the mail", launcher.opened[0].toUtf8()}};
    for (QDirIterator files(qEnvironmentVariable("HOME"), QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        written[file.fileName()] = file.readAll().replace('\0', ""); // which also lays UTF-16 bare
    }
    for (const auto& [place, bytes] : written.asKeyValueRange())
        EXPECT_FALSE(bytes.contains("Zebra") || bytes.contains("Quartz")) << place.toStdString();
}

TEST(Disk, KilledWhileSavingLeavesOneWholeLogin)
{
    auto& manager = OrvaneSettingsManager::instance();
    // Name and password get the same number, so a file mixed from two saves shows up as an unequal
    // pair.
    const auto save = [](int number) {
        storedLogin().credentials()->setUsername(QString::number(number));
        storedLogin().credentials()->setPassword(QString::number(number));
        saveStoredLogin();
    };
    manager.init();
    save(0);
    Dice dice;
    for (int round = 0; round < rounds(20); ++round) {
        // The pipe tells the parent when the child has finished its first save. The child writes
        // nothing and just closes its end.
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // In the parent the condition is false at once. In the child it stays true, so the child
        // saves until it is killed.
        for (int number = 1; child == 0; ++number) {
            save(number);
            if (number == 1)
                close(saving[1]);
        }
        // While the parent held this end open, the read below would never see the end of the pipe.
        close(saving[1]);
        char nothing = 0;
        EXPECT_EQ(read(saving[0], &nothing, 1), 0);
        close(saving[0]);
        // A random wait of up to 20 ms lets the kill fall at different points of a save.
        usleep(dice.below(20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        manager.init();
        // A missing or unreadable name turns into 0 and fails too, as the child's numbers begin at
        // 1.
        ASSERT_GT(storedLogin().credentials()->username().value_or("").toInt(), 0);
        ASSERT_EQ(storedLogin().credentials()->username(), storedLogin().credentials()->password());
    }
}

/// Lets no file grow beyond a few bytes while it lives.
class FullDisk {
public:
    FullDisk()
    {
        // Going over the limit raises this signal, which would end the process. Ignored, it leaves
        // the write to fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Only the soft limit is lowered. The hard one stays, so the destructor is allowed to
        // raise the limit again.
        const rlimit full{100, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

TEST(Disk, ThatRefusesASaveDoesNotStopTheLoginWhichIsSavedLater)
{
    RunningApp app;
    {
        // The disk is full only within this block, which lasts long enough for the delayed save to
        // be tried and refused. The exit afterwards has room to write.
        const FullDisk full;
        app.logInAsDemo(true);
        advance(2 * OrvaneSettingsManager::COALESCE_TIME);
    }
    Runtime::instance().exit();
    OrvaneSettingsManager::instance().init();
    EXPECT_EQ(storedLogin().credentials()->password(), DEMO_PASSWORD);
}

TEST(Disk, ThatIsFullDoesNotUndoALogout)
{
    RunningApp app;
    app.enterDemoAccount(true);
    // Lets the login reach the disk first, so that the logout has something to remove.
    advance(2 * OrvaneSettingsManager::COALESCE_TIME);
    // Lasts until the end of the test. The limit stops files from growing, not from being deleted.
    const FullDisk full;
    app.chooseFromMenu(Keys::LOC_LOGOUT);
    Runtime::instance().exit();
    OrvaneSettingsManager::instance().init();
    EXPECT_FALSE(hasStoredLogin());
}

} // namespace
