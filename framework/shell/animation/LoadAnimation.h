#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/time/Clock.h"
#include "platform/ui/display/DisplayObject.h"

namespace sarvint {

/// A wheel of fading blades around its own origin, which turns step by step. It shows only while it is
/// started.
class LoadAnimation : public DisplayObject {
public:
    static constexpr Milliseconds MIN_REFRESH_TIME = 70ms;
    static constexpr int ELEMENT_COUNT = 12;
    static constexpr int ROTATION_STEP_DEGREES = 360 / ELEMENT_COUNT;

    explicit LoadAnimation(int dimension, Rgb color = 0xFFFFFF) : _animColor(color), _dim(dimension / 2) {}

    void start();
    void stop();
    bool started() const { return _started; }

    /// Written as the diameter, read as the radius.
    int dim() const { return _dim; }
    void setDim(int dimension) { _dim = dimension / 2; }

private:
    void step();
    void drawBlades(int offset);

    Rgb _animColor;
    int _dim;
    int _rotate = 0;
    bool _started = false;
    std::optional<Milliseconds> _lastRefresh;
};

} // namespace sarvint
