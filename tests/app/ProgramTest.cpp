// The built program in a real window, on an X server of its own that has no window manager.

#include "BuildSettings.h"
#include "app/OrvaneColorTheme.h"
#include "tests/support/Testing.h"
#include "tests/support/VirtualDesktop.h"
#include "tools/devserver/Server.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRgb>

using namespace rig;
using Theme = orvane::OrvaneColorTheme;

namespace {

// Runs the built program as a child process against a local server and judges it by pixels,
// requests and exit codes. The constructor puts the server's address into this process's
// environment, which the child inherits, so that must happen before start(). Members are destroyed
// in reverse order: the program goes first, while its desktop and server still exist.
class Program : public testing::Test {
protected:
    Program()
    {
        qputenv("ORVANE_SERVER_PORT", QByteArray::number(server.port()));
        qputenv("ORVANE_CA_FILE", server.caFile().c_str());
        qputenv("ORVANE_PUSH_URL", server.pushUrl().c_str());
    }

    void start() { app.start(QCoreApplication::applicationDirPath() + "/orvane", {}); }
    bool showsMessages() const
    {
        return desktop.pixel(5, 5) == Theme::BLUE && qGray(desktop.pixel(5, 400)) < 40;
    }
    /// The rows that the primary button covers; none behind a popup.
    std::vector<int> primaryButtonRows() const
    {
        // Both ends of a row must have the button's colour, so something narrower does not count.
        // Rows above 200 are not looked at.
        std::vector<int> rows;
        for (int y = 200; y < VirtualDesktop::HEIGHT; ++y) {
            if (desktop.pixel(24, y) == Theme::LIGHT_BLUE && desktop.pixel(515, y) == Theme::LIGHT_BLUE)
                rows.push_back(y);
        }
        return rows;
    }
    /// Forms are told apart by where that button lies. A slide may show a part of it, hence the second look.
    bool awaitNextForm()
    {
        const auto isNew = [this] {
            const auto rows = primaryButtonRows();
            return !rows.empty() && rows != _lastButtonRows;
        };
        // Halfway through a slide the rows differ from the last ones too. So the change must still
        // hold once the picture rests; otherwise the wait goes on.
        const bool shown = waitUntil([&] { return isNew() && desktop.awaitRest() && isNew(); });
        // Stored after a failure as well, so the next call compares with what is on the screen
        // now.
        _lastButtonRows = primaryButtonRows();
        return shown;
    }
    bool requested(const char* command, std::size_t count) const
    {
        return waitUntil([&] { return server.requests(command).size() >= count; });
    }
    int awaitStatus()
    {
        EXPECT_TRUE(waitUntil([this] { return app.state() == QProcess::NotRunning; }));
        // A crash becomes -1, which fails both the tests that expect 0 and the one that expects a
        // positive code.
        return app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
    }

    devserver::Server server;
    VirtualDesktop desktop;
    QProcess app;

private:
    std::vector<int> _lastButtonRows;
};

TEST_F(Program, LogsInExitsAndLogsInByItselfAtTheNextStart)
{
    start();
    ASSERT_TRUE(awaitNextForm());
    // The click opens the login form; from there the keyboard does the rest.
    desktop.act({"mousemove", "270", "550", "click", "1"});
    desktop.act({"key", "Tab", "type", settings::DEMO_USER});
    desktop.act({"key", "Tab", "type", settings::DEMO_PASSWORD});
    desktop.act({"mousemove", "0", "0", "key", "Tab", "space", "Tab", "space"});
    ASSERT_TRUE(requested("login", 1));
    ASSERT_TRUE(awaitNextForm());
    desktop.act({"key", "Tab", "Tab", "space"});
    ASSERT_TRUE(awaitNextForm());
    desktop.act({"key", "Tab", "Tab", "space"});
    ASSERT_TRUE(requested("messages/get", 1));
    ASSERT_TRUE(waitUntil([this] { return showsMessages(); }) && desktop.awaitRest());

    desktop.act({"key", "F10"});
    // The menu of this screen holds Logout, Edit Account, Legal notice and Exit, so four Tabs
    // reach Exit.
    VirtualDesktop::xdotool({"key", "Tab", "Tab", "Tab", "Tab", "Return"});
    EXPECT_EQ(awaitStatus(), 0);
    EXPECT_EQ(app.readAllStandardError(), "");

    start();
    // The server outlives the program and its count goes on, so 2 means one fetch after the
    // restart. The link count staying at 1 shows that the number was not chosen again.
    EXPECT_TRUE(requested("messages/get", 2));
    EXPECT_EQ(server.requests("link").size(), 1u);
    // This sends SIGTERM on Linux. The program has to end in an orderly way, since death by the
    // signal would give -1.
    app.terminate();
    EXPECT_EQ(awaitStatus(), 0);
}

TEST_F(Program, ReadsNoTypefaceButItsOwn)
{
    start();
    ASSERT_TRUE(awaitNextForm());
    desktop.act({"mousemove", "270", "550", "click", "1"});
    desktop.act({"key", "Tab", "type", "a"}); // into one of Qt's editors, on the login form
    ASSERT_TRUE(desktop.awaitRest());
    // Linux lists each file mapped into the process here, with the path at the end of the line.
    QFile maps("/proc/" + QString::number(app.processId()) + "/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    for (const QString& line : QString(maps.readAll()).split('\n')) {
        if (line.endsWith(".ttf") || line.endsWith(".otf")) {
            EXPECT_THAT(line.toStdString(), testing::HasSubstr("/Roboto-"));
        }
    }
    app.terminate();
    EXPECT_EQ(awaitStatus(), 0);
}

TEST_F(Program, RefusesAMalformedSettingInOneLine)
{
    qputenv("ORVANE_SCREEN", "huge");
    start();
    EXPECT_GT(awaitStatus(), 0);
    // The expression must match the whole output: one line that names the setting, one line break,
    // and nothing after it.
    EXPECT_THAT(app.readAllStandardError().toStdString(),
                testing::MatchesRegex("[^\n]*ORVANE_SCREEN[^\n]*\n"));
}

} // namespace
