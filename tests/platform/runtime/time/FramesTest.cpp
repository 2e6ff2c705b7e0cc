/*
 * Checks the frame clock, its deferred calls, the timers and the handling of errors from handlers.
 * A listener for ENTER_FRAME or a call by callLater asks for frames; without such a demand the
 * clock has nothing due. Within a frame the deferred calls come first, then the EndOfFrameCalls,
 * then FRAME_ENDED. Time moves by advance or stepFrame.
 */
#include "platform/runtime/time/Frames.h"

#include "tests/support/Testing.h"

using namespace rig;

namespace {

TEST(Frames, ComeOnlyOnDemandAndNoFasterThanTheRate)
{
    auto& frames = Frames::instance();
    EXPECT_EQ(Clock::instance().nextDue(), std::nullopt);

    auto animation = std::make_shared<Object>();
    frames.addEventListener(Frames::ENTER_FRAME, animation.get(), [] {});
    advance(999ms);
    // This fits frames 20 ms apart, the first without a wait: 0, 20 and so on up to 980 make 50.
    EXPECT_EQ(frames.frameCount(), 50u);

    frames.setFrameRate(1);
    advance(3s);
    EXPECT_EQ(frames.frameCount(), 53u);

    // The listener is tied to this object and ends with it. The next second lets a frame that was
    // already due pass.
    animation.reset();
    advance(1s);
    EXPECT_EQ(Clock::instance().nextDue(), std::nullopt);
}

TEST(Frames, RunDeferredCallsInOrderBeforeTheEndOfTheFrame)
{
    auto& frames = Frames::instance();
    Object owner;
    QStringList calls;
    EndOfFrameCall redraw([&] { calls << "end"; });
    redraw.schedule();
    // Scheduling twice before the frame still gives one call, and it runs after the deferred calls
    // although it was scheduled first.
    redraw.schedule();
    frames.callLater(&owner, [&] {
        calls << "first";
        // A call deferred from within a deferred call waits for the next frame; otherwise a call
        // that renews itself would keep the frame from ending.
        frames.callLater(&owner, [&] { calls << "next frame"; });
    });
    // The owner dies at the end of this statement, and its call must be dropped with it.
    frames.callLater(std::make_shared<Object>().get(), [&] { calls << "orphan"; });
    frames.callLater(&owner, [&] { calls << "second"; });

    stepFrame();
    EXPECT_THAT(calls, ElementsAre("first", "second", "end"));
    stepFrame();
    EXPECT_EQ(calls.last(), "next frame");
    EXPECT_FALSE(frames.isFramePending());
}

TEST(Frames, TellTheirEndToWatchersWithoutAskingForFrames)
{
    auto& frames = Frames::instance();
    Object owner;
    QStringList heard;
    frames.addEventListener(Frames::FRAME_ENDED, &owner, [&] {
        heard << "ended";
        // The third entry is the end of the first frame, so exactly one more frame is asked for.
        // The end of that one is entry five and asks for nothing.
        if (heard.size() == 3)
            frames.callLater(&owner, [&] { heard << "deferred"; });
    });
    EXPECT_FALSE(frames.isFramePending());

    EndOfFrameCall exit([&] { heard << "exit"; });
    frames.callLater(&owner, [&] {
        heard << "asked";
        exit.schedule();
    });
    advance(1s);
    EXPECT_THAT(heard, ElementsAre("asked", "exit", "ended", "deferred", "ended"));
    EXPECT_FALSE(frames.isFramePending());
}

TEST(Timer, MayBeReplacedOrDestroyedEvenByItsOwnCall)
{
    auto timer = std::make_unique<Timer>();
    const auto start = Clock::instance().now();
    Milliseconds firedAfter{};
    // The second start replaces this call, which must not run at 10 ms.
    timer->start(10ms, [] { FAIL(); });
    timer->start(30ms, [&] {
        // The lambda uses its captures after the timer is gone, so the running call has to outlive
        // the Timer that started it.
        timer.reset();
        firedAfter = Clock::instance().now() - start;
    });
    advance(1s);
    EXPECT_EQ(firedAfter, 30ms);
}

TEST(Runtime, TurnsWhatAHandlerThrowsIntoAnEventAndGoesOn)
{
    ExpectedErrors errors;
    Frames::instance().callLater(&errors, [] { throw RangeError("too far", 7); });
    Frames::instance().callLater(&errors, [] { throw std::logic_error("foreign"); });
    Frames::instance().callLater(&errors, [] { throw 42; });
    stepFrame();

    // All three were due in the same frame, so an error in one call must not keep the others from
    // running.
    ASSERT_EQ(errors.caught.size(), 3u);
    EXPECT_EQ(errors.caught[0].name, "RangeError");
    EXPECT_EQ(errors.caught[0].errorId, 7);
    EXPECT_TRUE(errors.caught[0].stackTrace.startsWith("RangeError: too far\n"));
    EXPECT_TRUE(errors.caught[0].stackTrace.contains("platform::Frames::runFrame()"));
    EXPECT_EQ(errors.caught[1].message, "foreign");
    // A thrown value that is no exception has no message, so it is named by its type.
    EXPECT_EQ(errors.caught[2].name, "int");
}

} // namespace
