/*
 * Drives a GenericView through the shell fixture and checks its life cycle, its layout states, its
 * aspect ratio request and the hole it cuts where another group lies. The hole tests compare
 * pixels: the app's background has one colour and the view's content another, so the colour at a
 * point tells whether the content is cut away there. Frames have to run between a change and the
 * reading of a pixel. Both hole tests also check that no frame stays pending once the hole is at
 * rest.
 */
#include "platform/ui/containers/Scroller.h"
#include "tests/framework/shell/ShellFixture.h"

using namespace rig;

namespace {

using GenericViewTest = ShellFixture;

struct Recording : GenericView {
    // The comma operator notes the step first and then returns what the base class returns, so the
    // list shows the order of the calls and the view still behaves as usual.
    bool doPrepare() override { return note("prepare"), GenericView::doPrepare(); }
    bool doInitialize() override { return note("initialize"), GenericView::doInitialize(); }
    bool doDeinitialize() override { return note("deinitialize"), GenericView::doDeinitialize(); }
    void note(const char* step) { steps << step; }

    QStringList steps;
};

} // namespace

TEST_F(GenericViewTest, IsInitialisedEachTimeItComesOntoTheStage)
{
    const auto recording = screen.show(std::make_shared<Recording>());
    recording->removeFromParent();
    screen.show(recording);
    // The view is prepared once, but initialized again on its second way onto the stage, after the
    // removal had deinitialized it.
    EXPECT_THAT(recording->steps, ElementsAre("prepare", "initialize", "deinitialize", "initialize"));
    EXPECT_TRUE(recording->doReinitialize());
    EXPECT_FALSE(recording->isInitialized());
}

TEST_F(GenericViewTest, KeepsTheOverridesOfAStateThatIsDeclaredAgain)
{
    Button* button = view().button.get();
    view().setStates(
        {{PORTRAIT}, {LANDSCAPE, {}, {overriding(button, &Button::alpha, &Button::setAlpha, 0.5)}}});
    view().setStates(
        {{PORTRAIT}, {LANDSCAPE, {}, {overriding(button, &Button::label, &Button::setLabel, "Wide")}}});
    // At 700 by 400 the landscape state applies. It was declared twice with one override each, and
    // both must take effect: the alpha of the first call and the label of the second.
    screen.resize({700, 400});
    EXPECT_EQ(button->alpha(), 0.5);
    EXPECT_EQ(button->label(), "Wide");
}

TEST_F(GenericViewTest, AsksForAnOrientationOnlyWhenThatIsAllowed)
{
    view().setAspectRatio(AspectRatio::Landscape);
    EXPECT_EQ(screen.stage().aspectRatio(), AspectRatio::Any);
    GenericView::OVERRIDE_MANIFEST_ASPECT_RATIO = true;
    view().setAspectRatio(AspectRatio::Landscape);
    EXPECT_EQ(screen.stage().aspectRatio(), AspectRatio::Landscape);
}

TEST_F(GenericViewTest, CutsAHoleThatFollowsItsGroupWithinTheScroller)
{
    constexpr Rgb BEHIND = 0x00FF00;
    constexpr Rgb CONTENT = 0xFF0000;
    std::shared_ptr<XGroup> hole;
    // With the scroller at 100 and the hole's group at 100 within the page, the hole spans 200 to
    // 300 in the view while nothing is scrolled.
    const auto page = make<Group>().holding({
        make<XGroup>(into(hole), with::y(100), with::width(100), with::height(100)),
        make<Group>(with::height(2000)),
    });
    app->setStyle("backgroundColor", BEHIND);
    view().setContent({
        make<Group>(with::fill, with::style("backgroundColor", CONTENT)),
        make<Scroller>(with::y(100), with::width(300), with::height(300), with::viewport(page)),
    });
    const auto colorAt = [&](int y) {
        advance(40ms);
        return screen.pixel(50, int(view().stageBounds().top()) + y);
    };

    view().cutArea(*hole, true);
    view().cutArea(*hole, false);
    // After the second call the group carries no mask, yet the hole is there, as the next pixel
    // shows.
    EXPECT_FALSE(view().genericGroup().mask());
    EXPECT_EQ(colorAt(250), BEHIND);
    EXPECT_EQ(colorAt(120), CONTENT);
    screen.settle();
    EXPECT_FALSE(Frames::instance().isFramePending()) << "a drawn hole wants no frames";

    // Scrolling by 150 moves the hole to 50 to 150. The scroller begins at 100, so just 100 to 150
    // may be cut.
    page->setVerticalScrollPosition(150);
    EXPECT_EQ(colorAt(250), CONTENT);
    EXPECT_EQ(colorAt(120), BEHIND);
    EXPECT_EQ(colorAt(80), CONTENT); // the part of the group that is scrolled out of view

    hole->setVisible(false);
    EXPECT_EQ(colorAt(120), CONTENT);
    hole->setVisible(true);
    EXPECT_EQ(colorAt(120), BEHIND);

    view().clearCutArea();
    EXPECT_EQ(colorAt(120), CONTENT);
    screen.settle();
    EXPECT_FALSE(Frames::instance().isFramePending());
}

// Nothing tells the group that it moved when only the objects around it change.
TEST_F(GenericViewTest, MovesTheHoleWhereverItsGroupIsMoved)
{
    constexpr Rgb BEHIND = 0x00FF00;
    constexpr Rgb CONTENT = 0xFF0000;
    std::shared_ptr<Group> above;
    std::shared_ptr<VGroup> column;
    std::shared_ptr<XGroup> hole;
    app->setStyle("backgroundColor", BEHIND);
    view().setContent({
        make<Group>(with::fill, with::style("backgroundColor", CONTENT)),
        make<VGroup>(into(column), with::y(100), with::gap(0))
            .holding({
                make<Group>(into(above), with::width(100), with::height(50)),
                make<XGroup>(into(hole), with::width(100), with::height(100)),
            }),
    });
    view().cutArea(*hole, false);
    screen.settle();
    const auto colorAt = [&](int y) { return screen.pixel(50, int(view().stageBounds().top()) + y); };
    // The column at 100 and the 50 high group above it put the hole at 150 to 250.
    ASSERT_EQ(colorAt(200), BEHIND);

    // The hole moves down by 100, to 250 to 350, although its own properties stay the same.
    above->setHeight(150);
    screen.settle();
    EXPECT_EQ(colorAt(200), CONTENT) << "where the group was";
    EXPECT_EQ(colorAt(300), BEHIND);

    // Now it lies at 300 + 150, thus from 450 to 550.
    column->setY(300);
    screen.settle();
    EXPECT_EQ(colorAt(300), CONTENT);
    EXPECT_EQ(colorAt(500), BEHIND);

    Repaints painted(screen);
    // The empty call asks for a frame in which nothing moves, so any region recorded from here on
    // would be a needless repaint.
    Frames::instance().callLater(app.get(), [] {});
    screen.settle();
    EXPECT_TRUE(painted.region.isEmpty()) << "nothing moved, yet the mask was drawn again";
    EXPECT_FALSE(Frames::instance().isFramePending());
}
