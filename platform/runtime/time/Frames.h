#pragma once

#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/time/Clock.h"

namespace platform {

/// Frames on demand: one comes, no sooner than the frame rate allows, only while something listens here or a
/// deferred call waits. So stop listening when there is nothing left to animate.
///
/// A frame is: ENTER_FRAME, the deferred calls, VALIDATE, EXIT_FRAME, and VALIDATE once more, so that what
/// changes at the end of a frame still shows in it.
///
/// FRAME_ENDED comes after all that, for watching what frames change: listening to it asks for no frame and
/// keeps none coming, so it is heard only when a frame comes for another reason. What its listeners
/// invalidate or defer gets the next frame.
class Frames : public EventDispatcher {
public:
    static constexpr EventType<Event> ENTER_FRAME{"enterFrame"};
    static constexpr EventType<Event> VALIDATE{"validate"};
    static constexpr EventType<Event> EXIT_FRAME{"exitFrame"};
    static constexpr EventType<Event> FRAME_ENDED{"frameEnded"};

    static Frames& instance();

    /// The most frames a second.
    double frameRate() const { return _frameRate; }
    void setFrameRate(double rate);

    /// Runs the call in the next frame, in the order queued, unless its owner is gone by then.
    void callLater(const Object* owner, std::function<void()> call);

    bool isFramePending() const { return _timer.running(); }
    std::uint64_t frameCount() const { return _frameCount; }

private:
    struct DeferredCall {
        Weak<const Object> owner;
        std::function<void()> call;
    };

    Frames() = default;
    void listenerAdded(std::string_view type) override;
    void request();
    void runFrame();
    void runDeferredCalls();

    double _frameRate = 50;
    std::optional<Milliseconds> _lastFrame;
    std::uint64_t _frameCount = 0;
    bool _inFrame = false;
    std::vector<DeferredCall> _deferred;
    Timer _timer;
};

/// Gathers any number of requests into one call at the end of the frame. As a member it may capture `this`.
class EndOfFrameCall : public Object {
public:
    explicit EndOfFrameCall(std::function<void()> action) : _action(std::move(action)) {}

    void schedule();
    void cancel();
    bool isPending() const { return _pending; }

private:
    void run();

    std::function<void()> _action;
    bool _pending = false;
};

} // namespace platform
