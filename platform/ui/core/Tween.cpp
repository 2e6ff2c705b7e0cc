/*
 * Drives one number through an eased motion on the frame event: start registers the listener, each
 * frame passes on a value, and the last one goes through finish.
 */
#include "platform/ui/core/Tween.h"

#include "platform/runtime/time/Frames.h"

#include <cmath>

namespace platform {

void Tween::start(Motion motion, std::function<void(double)> step, std::function<void()> finished)
{
    _motion = motion;
    _started = Clock::instance().now();
    _step = std::move(step);
    _finished = std::move(finished);
    Frames::instance().addEventListener(Frames::ENTER_FRAME, this, &Tween::onFrame);
    onFrame();
}

void Tween::stop()
{
    Frames::instance().removeEventListeners(this);
    _step = nullptr;
    _finished = nullptr;
}

// The functions may restart or free the tween, so they are called from copies and last.
void Tween::finish()
{
    if (!running())
        return;
    const auto step = _step;
    const auto finished = _finished;
    stop();
    step(_motion.to);
    if (finished)
        finished();
}

void Tween::onFrame()
{
    const Milliseconds elapsed = Clock::instance().now() - _started;
    // Also taken with a duration of 0, so that start finishes at once instead of dividing by zero
    // below.
    if (elapsed >= _motion.duration)
        return finish();
    // After 50 of 200 ms OutCubic turns 0.25 into about 0.58, so from 0 to 10 the step gets 5.8.
    const double progress = QEasingCurve(_motion.easing).valueForProgress(1.0 * elapsed / _motion.duration);
    const auto step = _step;
    step(std::lerp(_motion.from, _motion.to, progress));
}

} // namespace platform
