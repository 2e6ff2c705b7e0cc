#pragma once

#include "platform/runtime/core/Object.h"
#include "platform/runtime/time/Clock.h"

#include <QEasingCurve>

namespace platform {

/// Moves a number from one value to another, a step each frame. As a member it may capture `this`.
class Tween : public Object {
public:
    struct Motion {
        double from = 0;
        double to = 1;
        Milliseconds duration;
        QEasingCurve::Type easing = QEasingCurve::OutCubic;
    };

    /// Replaces a motion that is under way. `step` gets the first value at once and the last one exactly.
    void start(Motion motion, std::function<void(double)> step, std::function<void()> finished = {});
    /// Stays where it is; `finished` is not called.
    void stop();
    /// Jumps to the end.
    void finish();
    bool running() const { return bool(_step); }

private:
    void onFrame();

    Motion _motion;
    Milliseconds _started{};
    std::function<void(double)> _step;
    std::function<void()> _finished;
};

} // namespace platform
