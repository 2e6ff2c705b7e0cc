/*
 * Works out scroll positions from the current position, a velocity and the time passed. A
 * ScrollMotion either coasts, with _velocity alone, or follows a spring while _remaining holds the
 * way to a target; coasting into an end turns into a spring there. Both steps evaluate the exact
 * curve for the elapsed time instead of adding up small moves, so uneven frames hardly change the
 * path. The caller stores the returned position and passes it to the next advance().
 */
#include "platform/ui/containers/ScrollMotion.h"

#include "platform/ui/core/Styles.h"

#include <cmath>

namespace platform {
namespace {

// Speeds are in density units a second.
constexpr double REST_SPEED = 20;
constexpr double MIN_FLING_SPEED = 60;
constexpr double MAX_FLING_SPEED = 8000;
constexpr double MAX_BOUNCE_SPEED = 3000;

/// In this many seconds a fling slows down to 1/e of its speed.
constexpr double COASTING_TIME = 0.42;
// Natural frequencies of the critically damped spring, in radians a second.
constexpr double FIRM = 16;
constexpr double SOFT = 4;
/// The share of the finger's move that content follows just beyond its end.
constexpr double ELASTICITY = 0.5;
constexpr Milliseconds VELOCITY_WINDOW = 100ms;

double toSeconds(Milliseconds time)
{
    return std::chrono::duration<double>(time).count();
}

double limited(double velocity, double speed)
{
    return std::clamp(velocity, -densityPixels(speed), densityPixels(speed));
}

} // namespace

// With a page of 800, pulling 100 beyond the start gives an excess of -50 and a position of -50 /
// (1 + 50 / 800), about -47. The next move first turns -47 back into -100, so many small moves end
// where one large move would. The 0.01 keeps the division finite when the stretch reaches a page,
// as after the viewport shrinks.
double ScrollRange::dragged(double position, double distance) const
{
    // The stretch approaches one page and never gets there. Undo it, move, and apply it again.
    const double limit = std::max(page, 1.0);
    const double stretch = position - clamp(position);
    const double pulled =
        clamp(position) + stretch / (ELASTICITY * std::max(1 - std::abs(stretch) / limit, 0.01)) + distance;
    const double excess = (pulled - clamp(pulled)) * ELASTICITY;
    return clamp(pulled) + excess / (1 + std::abs(excess) / limit);
}

double ScrollRange::showing(double position, double start, double end) const
{
    // With a page of 500 at position 0, the span 700 to 760 gives 260. The span 700 to 1400 would
    // give 900, but the minimum is taken last, so the start wins with 700.
    return clamp(std::min(std::max(position, end - page), start));
}

void ScrollMotion::fling(double velocity)
{
    stop();
    if (std::abs(velocity) >= densityPixels(MIN_FLING_SPEED))
        _velocity = limited(velocity, MAX_FLING_SPEED);
}

void ScrollMotion::glide(double from, double to, double velocity)
{
    stop();
    if (from == to)
        return;
    _remaining = to - from;
    _stiffness = FIRM;
    // Any faster, and it would swing past the target.
    const double fastest = FIRM * std::abs(to - from);
    _velocity = std::clamp(velocity, -fastest, fastest);
}

void ScrollMotion::flingTo(double from, double to, double velocity)
{
    // A speed of 800 over a way of 100 gives a stiffness of 8, at which the spring slows down
    // evenly like a fling. glide() has capped the speed, so the ratio stays at or below FIRM; a
    // speed that is zero or points away keeps FIRM.
    glide(from, to, velocity);
    if (_velocity * (to - from) > 0)
        _stiffness = std::max(_velocity / (to - from), SOFT);
}

double ScrollMotion::destination(double position) const
{
    return position + _remaining.value_or(_velocity * COASTING_TIME);
}

double ScrollMotion::advance(double position, Milliseconds elapsed, const ScrollRange& range)
{
    if (!running())
        return position;
    return _remaining ? spring(position, toSeconds(elapsed), range)
                      : coast(position, toSeconds(elapsed), range);
}

double ScrollMotion::coast(double position, double seconds, const ScrollRange& range)
{
    const double decay = std::exp(-seconds / COASTING_TIME);
    const double reached = position + _velocity * COASTING_TIME * (1 - decay);
    _velocity *= decay;
    if (reached != range.clamp(reached)) {
        _velocity = limited(_velocity, MAX_BOUNCE_SPEED);
        // Zero still counts as a target, so running() holds and the leftover speed carries the
        // content past the end and back.
        _remaining = 0;
        _stiffness = FIRM;
        return range.clamp(reached);
    }
    if (std::abs(_velocity) >= densityPixels(REST_SPEED))
        return reached;
    stop();
    return range.clamp(std::round(reached));
}

double ScrollMotion::spring(double position, double seconds, const ScrollRange& range)
{
    // Derived anew at each step, so a range that has shrunk pulls the target in. Rounding keeps it
    // from drifting.
    const double target = range.clamp(std::round(position + *_remaining));
    const double decay = std::exp(-_stiffness * seconds);
    const double drive = _velocity + _stiffness * (position - target);
    const double offset = (position - target + drive * seconds) * decay;
    _velocity = (_velocity - _stiffness * drive * seconds) * decay;
    _remaining = -offset;
    // Both must be small: a bounce starts at offset 0 with plenty of speed.
    if (std::abs(offset) >= 0.5 || std::abs(_velocity) >= densityPixels(REST_SPEED))
        return target + offset;
    stop();
    return target;
}

void VelocityTracker::add(QPointF position)
{
    const Milliseconds now = Clock::instance().now();
    // Added before the old ones go, so the loop stops at this sample at the latest.
    _samples.push_back({now, position});
    while (now - _samples.front().time > VELOCITY_WINDOW)
        _samples.pop_front();
}

QPointF VelocityTracker::velocity() const
{
    if (_samples.empty() || _samples.back().time == _samples.front().time)
        return {};
    return (_samples.back().position - _samples.front().position)
           / toSeconds(_samples.back().time - _samples.front().time);
}

} // namespace platform
