#include "framework/shell/animation/LoadAnimation.h"

#include "platform/runtime/time/Frames.h"

#include <QTransform>

namespace sarvint {
namespace {

/// Blade i has the opacity i / 15. The first two would be too faint to see, which leaves a gap in the wheel.
constexpr int FIRST_VISIBLE_BLADE = 2;
constexpr double OPACITY_STEP = 1.0 / 15;

/// Points up, from half the radius to all of it.
QPainterPath bladePath(int radius)
{
    const int narrow = radius / 12;
    const int wide = radius / 6;
    const double inner = radius / 2.0;
    return polygonPath(
        {QPointF(narrow, -radius), QPointF(-wide, -radius), QPointF(-narrow, -inner), QPointF(0, -inner)});
}

} // namespace

void LoadAnimation::start()
{
    if (std::exchange(_started, true))
        return;
    drawBlades(0);
    Frames::instance().addEventListener(Frames::EXIT_FRAME, this, &LoadAnimation::step);
}

void LoadAnimation::stop()
{
    Frames::instance().removeEventListeners(this);
    graphics().clear();
    _lastRefresh.reset();
    _started = false;
}

void LoadAnimation::step()
{
    const Milliseconds now = Clock::instance().now();
    if (_lastRefresh && now - *_lastRefresh <= MIN_REFRESH_TIME)
        return;
    _lastRefresh = now;
    _rotate = (_rotate + ROTATION_STEP_DEGREES) % 360;
    drawBlades(_rotate);
}

void LoadAnimation::drawBlades(int offset)
{
    graphics().clear();
    if (_dim <= 0)
        return;
    const QPainterPath blade = bladePath(_dim);
    for (int index = FIRST_VISIBLE_BLADE; index <= ELEMENT_COUNT; ++index)
        graphics().fill(QTransform().rotate(index * ROTATION_STEP_DEGREES + offset).map(blade),
                        toColor(_animColor, index * OPACITY_STEP));
}

} // namespace sarvint
