/*
 * Produces frames from one Timer, which is set only when something asks for a frame. A new
 * listener or a deferred call leads to `request`, which picks the moment; `runFrame` then goes
 * through the phases and asks again if work remains. EndOfFrameCall builds on this by listening to
 * EXIT_FRAME just while a call is pending.
 */
#include "platform/runtime/time/Frames.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

Frames& Frames::instance()
{
    static auto& frames = *new Frames;
    return frames;
}

void Frames::setFrameRate(double rate)
{
    // The limits keep the interval between 1 ms and 100 seconds, and the division away from zero.
    _frameRate = std::clamp(rate, 0.01, 1000.0);
    // The pending frame was timed for the old rate, so it is timed anew.
    if (isFramePending()) {
        _timer.stop();
        request();
    }
}

void Frames::callLater(const Object* owner, std::function<void()> call)
{
    _deferred.push_back({owner, std::move(call)});
    request();
}

void Frames::listenerAdded(std::string_view type)
{
    if (type != FRAME_ENDED.name)
        request();
}

void Frames::request()
{
    // Requests made during a frame can be dropped, because `runFrame` looks for remaining work at
    // its end.
    if (_inFrame || isFramePending())
        return;
    // At 50 frames a second this is 20 ms. After a frame at 100, a request at 105 waits 15 ms, and
    // one at 130 waits 1 ms.
    const Milliseconds interval(std::lround(1000 / _frameRate));
    const Milliseconds now = Clock::instance().now();
    // After a frame that overran, a moment's pause lets input and painting have their turn.
    const Milliseconds wait = _lastFrame ? std::max(*_lastFrame + interval - now, 1ms) : 0ms;
    _timer.start(wait, [this] { runFrame(); });
}

void Frames::runFrame()
{
    const auto announce = [this](EventType<Event> type) { guarded([&] { dispatchEvent(type); }); };

    // Taken at the start, so the time a frame needs counts towards the interval.
    _lastFrame = Clock::instance().now();
    ++_frameCount;
    _inFrame = true;
    announce(ENTER_FRAME);
    runDeferredCalls();
    announce(VALIDATE);
    announce(EXIT_FRAME);
    announce(VALIDATE);
    announce(FRAME_ENDED);
    _inFrame = false;

    // FRAME_ENDED is left out, as in `listenerAdded`, so that watching alone keeps no frames
    // coming.
    if (!_deferred.empty() || hasEventListener(ENTER_FRAME) || hasEventListener(VALIDATE)
        || hasEventListener(EXIT_FRAME))
        request();
}

void Frames::runDeferredCalls()
{
    // The queue is emptied first, so a call queued by one of these waits for the next frame.
    for (const auto& [owner, call] : std::exchange(_deferred, {})) {
        if (owner) {
            // Holds the owner until its call returns, even if the call drops the last other
            // reference.
            const auto guard = owner->keepAlive();
            guarded(call);
        }
    }
}

void EndOfFrameCall::schedule()
{
    // The flag ensures one listener, however often this is called.
    if (!std::exchange(_pending, true))
        Frames::instance().addEventListener(Frames::EXIT_FRAME, this, &EndOfFrameCall::run);
}

void EndOfFrameCall::cancel()
{
    if (std::exchange(_pending, false))
        Frames::instance().removeEventListeners(this);
}

void EndOfFrameCall::run()
{
    // Comes before the action, so that the action can schedule the next call.
    cancel();
    const auto action = _action; // the action may free the object that this is a member of
    action();
}

} // namespace platform
