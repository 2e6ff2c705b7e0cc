#pragma once

// What every test starts from. A test has a process of its own, an empty home folder, no display and a held
// clock. It fails on an uncaught error that it did not expect and on any warning from Qt.

#include "platform/runtime/Runtime.h"
#include "platform/runtime/core/Value.h"
#include "platform/runtime/logging/Logger.h"
#include "platform/runtime/time/Clock.h"

#include <QString>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out);

namespace platform {
void PrintTo(const Value& value, std::ostream* out);
}

namespace rig {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Gives the process that home folder, and cuts it off from the user's display, language and keychain.
void isolate(const QString& home);

/// Lets time pass, with the timers and frames that fall into it.
void advance(Milliseconds duration);
/// Delivers what Qt has queued, such as repaints, but nothing from the network: replies come when a test
/// waits.
void deliverQueued();
/// Runs the next frame, if one is wanted.
void stepFrame();

/// Starts the real time that the test's waits for real work may take in all: what ctest gives the test
/// (ORVANE_TEST_TIMEOUT, in seconds; 300 without it), less a tenth, so that a wait that never ends still
/// fails by itself, and the test has the time to tell of it before ctest ends the process.
void startTimeLimit();
/// What is left of that time, which a busy machine may take up.
Milliseconds timeLeft();

/// Runs the real event loop, for sockets and child processes, until the condition holds; the clock stays.
/// False when the test's time is up.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// The message of the E that the action raises; a test failure when it raises none.
template<class E = Error>
QString messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const E& error) {
        return error.message();
    }
    ADD_FAILURE() << "nothing was raised";
    return {};
}

/// Is told after each frame that time brings, once Qt has delivered what the frame queued, for as long as it
/// lives.
class FrameWatcher {
public:
    FrameWatcher();
    virtual ~FrameWatcher();
    FrameWatcher(const FrameWatcher&) = delete;
    FrameWatcher& operator=(const FrameWatcher&) = delete;

    virtual void frameEnded() = 0;

    /// Benchmarks measure the app, not the rig's checks.
    static void setWatching(bool watching);
    static bool isWatching();
};

/// Collects uncaught errors, which otherwise fail the test, for as long as it lives.
class ExpectedErrors : public Object {
public:
    ExpectedErrors();

    std::vector<ErrorDescription> caught;
};

/// Takes all that is logged for as long as it lives, as lines like "warn: message".
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    const QStringList& lines() const;
    QString text() const { return lines().join('\n'); }

private:
    struct Route;
    std::shared_ptr<Route> _route;
};

} // namespace rig
