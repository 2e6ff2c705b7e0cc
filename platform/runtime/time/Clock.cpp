/*
 * Keeps waiting timers sorted by due time and drives them all with one QTimer, set for the
 * earliest. When that runs out, `fireUntil` calls what is due and `arm` sets it for the next;
 * starting or stopping a timer arms it again too. While the clock is held the QTimer rests, and
 * `advance` does the firing.
 */
#include "platform/runtime/time/Clock.h"

#include "platform/runtime/Runtime.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

std::chrono::steady_clock::time_point processStart()
{
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

} // namespace

Clock& Clock::instance()
{
    // Fixes the zero point before the clock can be used.
    processStart();
    static auto& clock = *new Clock;
    return clock;
}

Milliseconds Clock::now() const
{
    return _heldAt ? *_heldAt
                   : std::chrono::floor<Milliseconds>(std::chrono::steady_clock::now() - processStart());
}

void Clock::hold()
{
    _heldAt = now();
    arm();
}

void Clock::advance(Milliseconds duration)
{
    // `value` throws when the clock is not held.
    const Milliseconds end = _heldAt.value() + duration;
    fireUntil(end);
    _heldAt = end;
}

std::optional<Milliseconds> Clock::nextDue() const
{
    return _schedule.empty() ? std::nullopt : std::optional(_schedule.begin()->first);
}

void Clock::fireUntil(Milliseconds time)
{
    // The front is looked up afresh each turn, because an action may start or stop timers. With
    // the clock held at 0, a timer that restarts itself every 30 ms fires at 30, 60 and 90 during
    // `advance(100ms)`.
    while (!_schedule.empty() && _schedule.begin()->first <= time) {
        const auto [due, timer] = *_schedule.begin();
        // Held time never runs back, even for a timer that was overdue when the hold began.
        if (_heldAt)
            _heldAt = std::max(*_heldAt, due);
        // Taken out first, since `stop` clears it. The action may destroy the timer, so nothing
        // touches the timer afterwards.
        const auto action = std::exchange(timer->_action, nullptr);
        timer->stop();
        guarded(action);
    }
}

void Clock::arm()
{
    if (_heldAt || _schedule.empty()) {
        if (_alarm)
            _alarm->stop();
        return;
    }
    if (!_alarm) {
        _alarm = new QTimer;
        _alarm->setSingleShot(true);
        _alarm->setTimerType(Qt::PreciseTimer);
        _alarm->callOnTimeout([this] {
            fireUntil(now());
            arm();
        });
    }
    _alarm->start(std::max(*nextDue() - now(), 0ms));
}

void Timer::start(Milliseconds delay, std::function<void()> action)
{
    stop();
    auto& clock = Clock::instance();
    _action = std::move(action);
    // Timers due at the same moment fire in the order started, as a multimap keeps equal keys in
    // order of insertion.
    _entry = clock._schedule.emplace(clock.now() + std::max(delay, 0ms), this);
    clock.arm();
}

void Timer::stop()
{
    if (!_entry)
        return;
    auto& clock = Clock::instance();
    clock._schedule.erase(*std::exchange(_entry, std::nullopt));
    clock.arm();
    // Last, because what the function captured may own this timer.
    const auto cancelled = std::exchange(_action, nullptr);
}

} // namespace platform
