/*
 * Checks the Scroller with touch, wheel and keyboard on a simulated Screen. Each test starts with
 * a fresh column in a scroller, sends input, lets the movement come to rest and compares the
 * scroll position. The finger moves against the position: pulling up raises it. Numbers follow
 * from the sizes of the boxes and of the scroller.
 */
#include "platform/ui/containers/Scroller.h"

#include "platform/ui/containers/ScrollBar.h"
#include "tests/support/Screen.h"

namespace rig {
namespace {

class ScrollerTest : public testing::Test {
protected:
    /// A column of 30 boxes, each 100 high, in a scroller of 400 by 500.
    ScrollerTest()
    {
        // 30 boxes of 100 make a height of 3000, so in a view of 500 the last position is 2500.
        for (int i = 0; i < 30; ++i)
            column->addElement(
                make<Group>(with::fillWidth, with::height(100), with::style("backgroundColor", 0xFFFFFF)));
        column->addEventListener(MouseEvent::CLICK, [this] { ++clicks; });
        screen.show(scroller);
    }

    double position() const { return column->verticalScrollPosition(); }
    // Long enough for coasting, springing back and snapping to finish and for the scroll bar to
    // hide.
    void rest() { advance(6s); }
    /// The finger pauses before it lifts.
    void pull(QPointF from, QPointF to)
    {
        screen.press(from);
        screen.moveTo((from + to) / 2);
        screen.moveTo(to);
        // The pause takes the speed out of the movement, so that lifting the finger does not start
        // a fling.
        advance(200ms);
        screen.release();
    }

    Screen screen;
    std::shared_ptr<VGroup> column = make<VGroup>();
    std::shared_ptr<Scroller> scroller =
        make<Scroller>(with::width(400), with::height(500), with::viewport(column));
    int clicks = 0;
};

TEST_F(ScrollerTest, ATapWithAShakyFingerClicksButADragNeverDoes)
{
    // The finger wanders 3 across and 5 up, which is still within the tolerance of a tap.
    pull({200, 250}, {203, 245});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(position(), 0);

    pull({200, 290}, {200, 210});
    rest();
    // Of the 80 pulled, the first 8 density pixels serve to recognize the drag and do not scroll.
    EXPECT_NEAR(position(), 80 - densityPixels(8), 1);
    // A pull sideways scrolls nothing here, but it is no click either.
    pull({50, 250}, {350, 250});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollerTest, AFlingCoastsAndThenNothingWakesTheProcess)
{
    screen.drag({200, 400}, {200, 100});
    const double released = position();
    ASSERT_TRUE(scroller->verticalScrollBar()->isShowing());
    rest();
    // This drag ends without a pause, so the content runs on after the finger has lifted.
    EXPECT_GT(position(), released + 200);
    EXPECT_FALSE(scroller->verticalScrollBar()->isShowing());
    EXPECT_FALSE(scroller->horizontalScrollBar());
    // A scroller at rest must leave no timer or frame behind.
    EXPECT_FALSE(Clock::instance().nextDue());
}

TEST_F(ScrollerTest, APressStopsAFlingAndIsNoClick)
{
    screen.drag({200, 400}, {200, 100});
    advance(100ms);
    const double caught = position();
    // The tap comes while the content still coasts. Its press serves to stop it and is used up by
    // that, so no click follows.
    screen.tapAt({200, 250});
    rest();
    EXPECT_EQ(position(), caught);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollerTest, ContentStretchesBeyondItsEndsAndSpringsBack)
{
    pull({200, 100}, {200, 400});
    // The finger moves 300 beyond the start, but the content follows less than half of that.
    EXPECT_THAT(position(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    rest();
    EXPECT_EQ(position(), 0);

    column->setVerticalScrollPosition(1900);
    // 600 before the end, this fast drag has enough speed to run beyond 2500 and must then come
    // back to exactly that.
    screen.drag({200, 450}, {200, 50}, 100ms);
    double farthest = 0;
    for (int frame = 0; frame < 100; ++frame, stepFrame())
        farthest = std::max(farthest, position());
    EXPECT_GT(farthest, 2520);
    EXPECT_EQ(position(), 2500);
}

TEST_F(ScrollerTest, NestedScrollersTakeTheirOwnAxis)
{
    const auto row = make<HGroup>().holding({make<UIComponent>(with::width(2000), with::height(200))});
    column->addElementAt(make<Scroller>(with::fillWidth, with::viewport(row)), 0);
    screen.settle();

    // The way is 200 across and 20 down, so the inner scroller takes it and the outer one ignores
    // the 20.
    pull({300, 150}, {100, 130});
    EXPECT_GT(row->horizontalScrollPosition(), 150);
    EXPECT_EQ(position(), 0);

    const QPointF inner = row->scrollPosition();
    // Now 120 go along the column and 20 along the row. The outer scroller takes the pull although
    // it starts on the inner one.
    pull({300, 150}, {280, 30});
    EXPECT_GT(position(), 90);
    EXPECT_EQ(row->scrollPosition(), inner);
}

TEST_F(ScrollerTest, WheelStepsAddUpAndThePolicyCanForbidScrolling)
{
    screen.wheel({200, 250}, -1);
    // This comes while the first step is still moving, so it must add to the target and not to the
    // position reached so far.
    screen.wheel({200, 250}, -2);
    rest();
    EXPECT_EQ(position(), 3 * densityPixels(56));

    scroller->setVerticalScrollPolicy(ScrollPolicy::Off);
    screen.wheel({200, 250}, -1);
    screen.drag({200, 400}, {200, 100});
    rest();
    EXPECT_EQ(position(), 3 * densityPixels(56));
}

TEST_F(ScrollerTest, SnappingRestsOnAnElementAndPagingMovesOnePage)
{
    // With 450 each mode has its own remainder. The centre of the view is at position + 225 and
    // meets the centre of a box, at 50, 150 and so on, when the remainder is 25; the lower edge at
    // position + 450 needs 50. With a height of 500 all three would give 0.
    scroller->setHeight(450);
    for (const auto& [mode, remainder] : {std::pair{ScrollSnappingMode::LeadingEdge, 0},
                                          {ScrollSnappingMode::Center, 25},
                                          {ScrollSnappingMode::TrailingEdge, 50}}) {
        scroller->setScrollSnappingMode(mode);
        screen.drag({200, 400}, {200, 190});
        rest();
        EXPECT_EQ(std::fmod(position(), 100), remainder);
    }

    scroller->setPageScrollingEnabled(true);
    column->setVerticalScrollPosition(450);
    // A page is 450 high. However fast the fling, it leads from 450 to the next page at 900.
    screen.drag({200, 400}, {200, 100}, 60ms);
    rest();
    EXPECT_EQ(position(), 900);
    // 100 is less than half a page, so the content returns to where it was.
    pull({200, 400}, {200, 300});
    rest();
    EXPECT_EQ(position(), 900);
}

TEST_F(ScrollerTest, ShowsAnElementThatWasJustAddedAndFollowsTheKeyboardsFocus)
{
    const auto last = make<UIComponent>(with::width(10), with::height(70));
    column->addElement(last);
    // The element has not been laid out yet, so the request has to wait until its place is known.
    // The content is then 3070 high, and the end lies at 2570.
    scroller->ensureElementIsVisible(last.get());
    rest();
    EXPECT_EQ(last->stageBounds().bottom(), 500);

    // The box lies at 300 to 400 and is out of view at this point, so the focus must bring it
    // back.
    column->elementAt(3)->setTabEnabled(true);
    screen.key(Qt::Key_Tab);
    rest();
    EXPECT_TRUE(scroller->stageBounds().contains(column->elementAt(3)->stageBounds()));
}

TEST_F(ScrollerTest, ShowsAFocusedControlWithWhatBelongsToItClearOfWhatCoversTheEnds)
{
    const auto caption = make<Group>(with::fillWidth, with::height(40));
    const auto field = make<Group>(with::fillWidth, with::height(60), with::tabEnabled(true));
    // Behind ten boxes the caption lies at 1000 to 1040 and the field at 1040 to 1100.
    column->addElementAt(make<VGroup>(with::fillWidth).holding({caption, field}), 10);
    // These two cover the view down to 80 and from 420 on. Caption and field both fit between them
    // at positions from 680 to 920.
    for (const double top : {0, 420})
        screen.stage().addElement(make<Group>(with::x(0), with::y(top), with::width(400), with::height(80),
                                              with::style("backgroundColor", 0x000000)));
    screen.settle();

    // Up to it from below, and down to it from above.
    for (const double start : {2000, 0}) {
        SCOPED_TRACE(start);
        // Without a focus, Tab finds the field anew in the second round as well.
        screen.stage().focusManager().setFocus(nullptr);
        column->setVerticalScrollPosition(start);
        screen.key(Qt::Key_Tab);
        rest();
        ASSERT_TRUE(field->hasFocus());
        EXPECT_GE(caption->stageBounds().top(), 80);
        EXPECT_LE(field->stageBounds().bottom(), 420);
    }
}

TEST_F(ScrollerTest, ShrinkingContentPullsThePositionBackAndLeavingMidDragIsSafe)
{
    column->setVerticalScrollPosition(2500);
    while (column->numElements() > 8)
        column->removeElement(column->elementAt(0));
    screen.settle();
    // Eight boxes are 800 high, which leaves 300 as the last position.
    EXPECT_EQ(position(), 300);

    screen.press({200, 100});
    screen.moveTo({200, 200});
    // The fixture gives up its pointer, so it no longer keeps the scroller alive while the finger
    // is still down. The later moves and the release must cope with its absence.
    std::exchange(scroller, nullptr)->removeFromParent();
    screen.moveTo({200, 300});
    screen.release();
    rest();
    EXPECT_FALSE(Clock::instance().nextDue());
}

} // namespace
} // namespace rig
