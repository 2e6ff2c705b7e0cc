/*
 * Gives tests control over the environment, the clock, queued events, uncaught errors and the log.
 * advance() goes from one due moment to the next and tells the registered watchers after each
 * frame; stepFrame() and waitUntil() build on it. One deadline, shared by the whole program,
 * bounds the waits.
 */
#include "tests/support/Testing.h"

#include "platform/runtime/time/Frames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void platform::PrintTo(const Value& value, std::ostream* out)
{
    *out << value.toString().toStdString();
}

namespace rig {

// Must run before the application object is made, since Qt chooses its platform plugin from the
// environment then.
void isolate(const QString& home)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("TZ", "UTC");
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_DATA_HOME", home.toUtf8() + "/data");
    qputenv("XDG_RUNTIME_DIR", home.toUtf8());
    for (const char* name :
         {"LANGUAGE", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP", "QT_SCALE_FACTOR"})
        qunsetenv(name);
}

void deliverQueued()
{
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents();
}

namespace {

std::vector<FrameWatcher*>& watchers()
{
    static std::vector<FrameWatcher*> all;
    return all;
}

bool watching = true;

} // namespace

FrameWatcher::FrameWatcher()
{
    watchers().push_back(this);
}

FrameWatcher::~FrameWatcher()
{
    std::erase(watchers(), this);
}

void FrameWatcher::setWatching(bool watch)
{
    watching = watch;
}

bool FrameWatcher::isWatching()
{
    return watching;
}

void advance(Milliseconds duration)
{
    auto& clock = Clock::instance();
    const Milliseconds end = clock.now() + duration;
    // From one due moment to the next, so that each frame is watched by itself, as the window shows it.
    while (watching && !watchers().empty() && clock.nextDue() && *clock.nextDue() <= end) {
        const auto frame = Frames::instance().frameCount();
        clock.advance(std::max(*clock.nextDue() - clock.now(), 0ms));
        if (Frames::instance().frameCount() == frame)
            continue;
        deliverQueued();
        // Goes over a copy, as a watcher may come or go while another is told; the lookup in the
        // live list passes over one that has gone.
        for (const auto present = watchers(); FrameWatcher * watcher : present) {
            if (std::ranges::find(watchers(), watcher) != watchers().end())
                watcher->frameEnded();
        }
    }
    // Covers the rest, or the whole when nobody watches: with 50 ms asked and a single frame due
    // at 20, the loop stops at 20 and this adds 30.
    clock.advance(end - clock.now());
}

void stepFrame()
{
    const auto& frames = Frames::instance();
    const auto& clock = Clock::instance();
    // Does nothing without a pending frame. Other moments due before it are passed one by one
    // until the count changes.
    for (const auto count = frames.frameCount(); frames.isFramePending() && frames.frameCount() == count;)
        advance(*clock.nextDue() - clock.now());
}

namespace {

// A program that starts none, such as the benchmarks, waits as long as it takes.
QDeadlineTimer& timeLimit()
{
    static QDeadlineTimer limit(QDeadlineTimer::Forever);
    return limit;
}

} // namespace

void startTimeLimit()
{
    const int seconds = qEnvironmentVariableIntValue("ORVANE_TEST_TIMEOUT");
    const std::chrono::seconds total(seconds > 0 ? seconds : 300);
    // Waits end after nine tenths of the total: 270 s for the 300 that stand in for an unset, zero
    // or negative variable.
    timeLimit() = QDeadlineTimer(total - total / 10);
}

Milliseconds timeLeft()
{
    // Qt reports -1 for a deadline that never comes, so a negative result means that no limit was
    // started.
    return Milliseconds(timeLimit().remainingTime());
}

bool waitUntil(const std::function<bool()>& condition)
{
    QTimer poll; // for conditions that another thread or process makes true
    // Without this tick, processEvents() could sleep on for good when no event comes.
    poll.start(2ms);
    while (!condition()) {
        if (timeLimit().hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        advance(0ms);
    }
    return true;
}

ExpectedErrors::ExpectedErrors()
{
    Runtime::instance().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                         [this](UncaughtErrorEvent& event) {
                                             caught.push_back(event.error());
                                             event.preventDefault();
                                         });
}

struct LogCapture::Route : LogRoute {
    bool wants(const QString&, LogLevel) const override { return true; }
    void log(const QString&, LogLevel level, const QString& message) override
    {
        constexpr std::array names{"debug: ", "info: ", "warn: ", "error: ", "fatal: "};
        // The level serves as the index, so its values must run from 0 for debug to 4 for fatal.
        lines << names[static_cast<std::size_t>(level)] + message;
    }

    QStringList lines;
};

LogCapture::LogCapture() : _route(std::make_shared<Route>())
{
    Logger::setRoute(_route);
}

LogCapture::~LogCapture()
{
    // Leaves no route at all, not the one set before this capture.
    Logger::setRoute(nullptr);
}

const QStringList& LogCapture::lines() const
{
    return _route->lines;
}

} // namespace rig
