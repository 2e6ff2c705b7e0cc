#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class QTimer;

namespace platform {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

class Timer;

/// The one clock. Every timer and every frame hangs on it, so a test that holds it controls all waiting.
class Clock {
public:
    static Clock& instance();

    /// The time since the process started.
    Milliseconds now() const;

    /// From now on time passes only through `advance`.
    void hold();
    /// Moves a held clock on, and fires each timer at the moment it is due.
    void advance(Milliseconds duration);
    /// When the next timer fires. With none, nothing wakes the process.
    std::optional<Milliseconds> nextDue() const;

private:
    friend class Timer;
    using Schedule = std::multimap<Milliseconds, Timer*>;

    Clock() = default;
    void fireUntil(Milliseconds time);
    void arm();

    Schedule _schedule;
    std::optional<Milliseconds> _heldAt;
    QTimer* _alarm = nullptr;
};

/// Calls a function after a delay. Destroying the timer cancels the call, so as a member it may capture
/// `this`. The function may restart or destroy its own timer.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Replaces a call that is still waiting.
    void start(Milliseconds delay, std::function<void()> action);
    void stop();
    bool running() const { return _entry.has_value(); }

private:
    friend class Clock;

    std::optional<Clock::Schedule::iterator> _entry;
    std::function<void()> _action;
};

} // namespace platform
