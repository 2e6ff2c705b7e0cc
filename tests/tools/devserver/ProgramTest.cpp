/*
 * Runs the built server program as a child process and checks its output, its exit status and what
 * signals do to it. `awaitOutput` gathers all output in one string, so a pattern may also match
 * text that came with an earlier wait.
 */
#include "BuildSettings.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

using namespace rig;

namespace {

class DevServerProgram : public testing::Test {
protected:
    void start(const QStringList& command = {})
    {
        process.start(QCoreApplication::applicationDirPath() + "/orvane-devserver", command);
    }

    /// The pattern's first group, once the output holds it.
    QString awaitOutput(const QString& pattern)
    {
        const QRegularExpression expression(pattern);
        EXPECT_TRUE(waitUntil([&] { return (output += process.readAll()).contains(expression); }))
            << output.toStdString();
        return expression.match(output).captured(1);
    }

    int awaitStatus()
    {
        EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }));
        // A crash gives -1, which no exit code can equal.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    void send(int signal) { kill(static_cast<pid_t>(process.processId()), signal); }

    QProcess process;
    QString output;
};

TEST_F(DevServerProgram, RunsACommandAgainstItselfAndEndsWithItsStatus)
{
    // Runs in the child before the program is loaded, which thus starts without any standard
    // input.
    process.setChildProcessModifier([] { close(STDIN_FILENO); });
    start({"sh", "-c", R"(head -1 "$ORVANE_CA_FILE"; echo "$ORVANE_SERVER_PORT $ORVANE_PUSH_URL"; exit 3)"});
    // `\1` demands the same port in the push address as in the variable.
    awaitOutput(R"(BEGIN CERTIFICATE-+\n(\d+) https://localhost:\1/push)");
    EXPECT_EQ(awaitStatus(), 3);
}

TEST_F(DevServerProgram, PassesATerminationOnToItsCommand)
{
    // `exec` puts `sleep` in the shell's place, so no shell is left between it and the signal.
    start({"sh", "-c", "echo running; exec sleep 100"});
    awaitOutput("running");
    send(SIGTERM);
    EXPECT_EQ(awaitStatus(), 128 + SIGTERM);
}

TEST_F(DevServerProgram, DeliversTypedLinesAndCleansUpWhenInterrupted)
{
    start();
    const auto caFile = awaitOutput("ORVANE_CA_FILE=(.+)\n");
    process.write("Hello");
    // "Hello" has no line feed; the end of the input completes the line.
    process.closeWriteChannel();
    EXPECT_EQ(awaitOutput("Delivered to (.+)\n"), settings::DEMO_USER);
    EXPECT_TRUE(QFile::exists(caFile));

    send(SIGINT);
    EXPECT_EQ(awaitStatus(), 0);
    EXPECT_FALSE(QFile::exists(caFile));
}

} // namespace
