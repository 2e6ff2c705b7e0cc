#pragma once

#include "platform/runtime/time/Clock.h"

#include <QPointF>

#include <deque>

namespace platform {

/// How far content can travel along one axis.
struct ScrollRange {
    double maximum = 0;
    /// The extent of the viewport.
    double page = 0;

    double clamp(double position) const { return std::clamp(position, 0.0, maximum); }
    /// Where a finger's move takes the content. Beyond the ends it follows ever more reluctantly.
    double dragged(double position, double distance) const;
    /// The nearest position that shows the span; one that is longer than the page shows its start.
    double showing(double position, double start, double end) const;
};

/// What content does along one axis once the finger has left it. Each step goes on from where the content is
/// then, so it may grow or shift meanwhile. Velocities are in pixels a second.
class ScrollMotion {
public:
    /// Coasts to a halt, and bounces off the ends.
    void fling(double velocity);
    /// Goes to the target quickly, and arrives softly.
    void glide(double from, double to, double velocity);
    /// A fling that is steered to end at the target.
    void flingTo(double from, double to, double velocity);
    void stop() { *this = {}; }

    bool running() const { return _velocity != 0 || _remaining; }
    double velocity() const { return _velocity; }
    /// Where the content comes to rest when it meets no end.
    double destination(double position) const;

    /// The position after that time.
    double advance(double position, Milliseconds elapsed, const ScrollRange& range);

private:
    double coast(double position, double seconds, const ScrollRange& range);
    double spring(double position, double seconds, const ScrollRange& range);

    double _velocity = 0;
    /// The way to the target, while there is one.
    std::optional<double> _remaining;
    double _stiffness = 0;
};

/// The finger's speed over its last moments: one that has paused has none.
class VelocityTracker {
public:
    void add(QPointF position);
    QPointF velocity() const;

private:
    struct Sample {
        Milliseconds time;
        QPointF position;
    };

    std::deque<Sample> _samples;
};

} // namespace platform
