/*
 * Runs Xvfb with its screen kept in a file, maps that file and compares pixels to learn when a
 * window has reacted. The constructor first waits for the server, then opens the file and sets the
 * variables that later child processes inherit.
 */
#include "tests/support/VirtualDesktop.h"

#include "tests/support/Testing.h"

#include <QDeadlineTimer>
#include <QDir>

namespace rig {

VirtualDesktop::VirtualDesktop() : _buffer(QDir::home().filePath("Xvfb_screen0"))
{
    _server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-screen", "0",
                           formatText("{0}x{1}x24", WIDTH, HEIGHT), "-fbdir", QDir::homePath()});
    // With `-displayfd 1` the server writes its display number to standard output when it is
    // ready, so a whole line is awaited.
    while (!_server.canReadLine() && _server.waitForReadyRead(int(timeLeft().count()))) {
    }
    if (!_buffer.open(QIODevice::ReadOnly))
        throw IOError("Xvfb did not start: " + _server.readAllStandardError());
    qputenv("DISPLAY", ':' + _server.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The pixels are the end of the file.
    _pixels = reinterpret_cast<const Rgb*>(_buffer.map(0, _buffer.size()) + _buffer.size()) - WIDTH * HEIGHT;
}

VirtualDesktop::~VirtualDesktop()
{
    _server.terminate();
    _server.waitForFinished(int(timeLeft().count()));
}

void VirtualDesktop::xdotool(const QStringList& command)
{
    EXPECT_EQ(QProcess::execute("xdotool", command), 0);
}

void VirtualDesktop::act(const QStringList& command) const
{
    // Sampled before the command, or a quick repaint would already be in it and no change would be
    // seen.
    const auto before = margins();
    xdotool(command);
    EXPECT_TRUE(waitUntil([&] { return margins() != before; }) && awaitRest())
        << command.join(' ').toStdString();
}

bool VirtualDesktop::awaitRest() const
{
    std::vector<Rgb> latest;
    QDeadlineTimer quiet;
    return waitUntil([&] {
        // The first sample differs from the empty `latest`, which starts the timer; each later
        // difference restarts its 700 ms.
        if (const auto now = margins(); std::exchange(latest, now) != now)
            quiet.setRemainingTime(700ms);
        return quiet.hasExpired();
    });
}

/// Two columns that cross every control, but no blinking caret.
std::vector<Rgb> VirtualDesktop::margins() const
{
    std::vector<Rgb> columns;
    for (int y = 0; y < HEIGHT; ++y)
        columns.insert(columns.end(), {pixel(32, y), pixel(WIDTH - 32, y)});
    return columns;
}

} // namespace rig
