/*
 * Checks which pixels appear when objects are filtered, tinted, masked, clipped, scrolled or
 * focused, and which events the pointer sends. Much of it compares two paints of one scene: a
 * fresh one made by the rig, and the window's, which repaints changed regions and reuses cached
 * pictures, so that a stale dot shows as a difference. A test changes an object, settles the
 * screen, and reads dots whose colours follow from the places of the boxes. The later tests cover
 * presses, handlers that free their own object, the way of the focus by Tab, and the side of a box
 * on which the focus ring is drawn.
 */
#include "platform/runtime/time/Frames.h"
#include "tests/support/Mutator.h"
#include "tests/support/Screen.h"

using namespace rig;

namespace {

Made<Group> box(QRect rect, Rgb color)
{
    // Returned as make gives it, so that callers can go on with holding.
    return make<Group>(with::x(rect.x()), with::y(rect.y()), with::width(rect.width()),
                       with::height(rect.height()), with::style("backgroundColor", color));
}

TEST(DisplayObject, FiltersTintsAndMasksShowInThePixels)
{
    Screen screen;
    const auto square = box({100, 100, 50, 50}, 0x000080);
    const auto page = screen.show(box({0, 0, 300, 300}, 0xFFFFFF).holding({square}));

    // Offsets are added to each channel and stop at 0xFF: blue is 0x80 + 0xFF here, and the result
    // is 0xFF00FF.
    square->setColorTransform(ColorTransform().withOffsets(0xFF00FF));
    EXPECT_EQ(screen.pixel(120, 120), 0xFF00FFu);
    square->setColorTransform({});

    // Moved right by 20, the shadow covers x 120 to 170. The dot at 160 is therefore shadow,
    // beyond the square's edge at 150.
    const auto shadow = std::make_shared<DropShadowFilter>(DropShadow{.distance = 20, .angle = 0});
    square->setFilters({shadow});
    EXPECT_EQ(screen.pixel(160, 125), 0x000000u);
    // Changing a filter in use must repaint its object. Knockout also takes the square itself
    // away, so the white page shows at 125.
    shadow->setParameters({.distance = 20, .angle = 0, .color = 0x00FF00, .knockout = true});
    EXPECT_EQ(screen.pixel(160, 125), 0x00FF00u);
    EXPECT_EQ(screen.pixel(125, 125), 0xFFFFFFu);

    square->setFilters({std::make_shared<BlurFilter>(Blur{8, 8, QUALITY_HIGH})});
    // On the edge of the square the blur mixes about half of its red, 0, with half of the page's,
    // 255.
    EXPECT_NEAR(qRed(screen.pixel(100, 125)), 120, 15);
    square->setFilters({});

    const auto mask = std::make_shared<DisplayObject>();
    page->addChild(mask);
    square->setMask(mask);
    // Drawn after it became the mask, so the square must notice the change. It lets x 0 to 120
    // through: 110 shows the square, and 130 shows the page and is also hit as the page.
    mask->graphics().fill(rectPath({0, 0, 120, 300}), Qt::red);
    EXPECT_EQ(screen.pixel(110, 125), 0x000080u);
    EXPECT_EQ(screen.pixel(130, 125), 0xFFFFFFu);
    EXPECT_EQ(screen.stage().hitTest({130, 125}), page.get());
    // The mask now reaches to 140, which uncovers 130.
    mask->setX(20);
    EXPECT_EQ(screen.pixel(130, 125), 0x000080u);
}

TEST(DisplayObject, AFilterRunsAgainOnlyWhenTheContentChanges)
{
    Screen screen;
    const auto filter = std::make_shared<CountingFilter>();
    const auto inner = box({0, 0, 10, 10}, 0xFF0000);
    const auto content = screen.show(box({0, 0, 100, 100}, 0xFFFFFF).holding({inner}));
    content->setFilters({filter});
    // Lies over the filtered content, so moving it repaints what is below. Neither this nor moving
    // the content itself changes what the filter was given, and the count must stay at 1.
    const auto above = screen.show(box({20, 20, 10, 10}, 0));
    above->moveTo({30, 30});
    content->moveTo({1, 1});
    screen.stage().snapshot(); // from the caches, as the window paints
    EXPECT_EQ(filter->runs, 1);

    // A change deep inside the content does count: the filter needs a second run.
    inner->setStyle("backgroundColor", 0x00FF00);
    screen.settle();
    EXPECT_EQ(screen.pixel(5, 5), 0x00FF00u);
    EXPECT_EQ(filter->runs, 2);
}

TEST(DisplayObject, AChangeRepaintsOnlyItsOwnRegion)
{
    Screen screen;
    const auto square = box({100, 100, 50, 50}, 0);
    screen.show(box({0, 0, 500, 900}, 0xFFFFFF).holding({square}));
    // Records repaints from here on, without those of the first showing.
    Repaints painted(screen);
    square->setWidth(60);
    screen.settle();
    EXPECT_TRUE(painted.region.boundingRect().contains(QRect(100, 100, 60, 50)));
    // At most 5 dots more than the widened square on each side, out of a page of 500 by 900.
    EXPECT_TRUE(QRect(95, 95, 70, 60).contains(painted.region.boundingRect()));
}

// A group that draws nothing of its own, in a clipping one, as a row of a list is: Qt repaints what its
// children cover, but not what its filters paint beyond them.
TEST(DisplayObject, TheWindowShowsEachChangeOfFiltersTintsAndMasks)
{
    Screen screen;
    const auto square = box({100, 100, 50, 50}, 0x000080);
    const auto row = make<Group>(with::width(300), with::height(300)).holding({square});
    screen.show(box({0, 0, 300, 300}, 0xFFFFFF).holding({row}))->setClipAndEnableScrolling(true);
    const auto mask = std::make_shared<DisplayObject>();
    // Covers x 0 to 125, so 140 is hidden until the mask moves by 25 and reaches 150.
    mask->graphics().fill(rectPath({0, 0, 125, 300}), Qt::red);
    const auto glow = [](double blur) {
        return std::make_shared<GlowFilter>(
            Glow{.color = 0xFF0000, .blurX = blur, .blurY = blur, .strength = 8});
    };
    // Kept by name because the second case changes this same filter while it is in use. The dot at
    // 95 is 5 left of the square: a blur of 20 reaches it, one of 4 does not.
    const auto wide = glow(20);
    // The cases run in this order on one scene, and each starts from what the one before left. The
    // tint gives 0x000080 + 0x00FF00 = 0x00FF80.
    const struct {
        const char* change;
        std::function<void()> make;
        QPoint at;
        Rgb shown;
    } cases[] = {
        {"a glow", [&] { row->setFilters({wide}); }, {95, 125}, 0xFF0000},
        {"a glow that reaches less far",
         [&] { wide->setParameters({.blurX = 4, .blurY = 4, .strength = 8}); },
         {95, 125},
         0xFFFFFF},
        {"a glow again", [&] { row->setFilters({glow(20)}); }, {95, 125}, 0xFF0000},
        {"no glow", [&] { row->setFilters({}); }, {95, 125}, 0xFFFFFF},
        {"a tint",
         [&] { row->setColorTransform(ColorTransform().withOffsets(0x00FF00)); },
         {125, 125},
         0x00FF80},
        {"no tint", [&] { row->setColorTransform({}); }, {125, 125}, 0x000080},
        {"a mask", [&] { row->addChild(mask), row->setMask(mask); }, {140, 125}, 0xFFFFFF},
        {"a mask that moves", [&] { mask->setX(25); }, {140, 125}, 0x000080},
        {"no mask", [&] { row->setMask(nullptr), mask->removeFromParent(); }, {110, 125}, 0x000080},
    };
    for (const auto& [change, make, at, shown] : cases) {
        make();
        screen.settle();
        EXPECT_EQ(screen.pixel(at.x(), at.y()), shown) << change;
        // The dot that the window shows comes with an alpha byte, which the expected colours lack.
        EXPECT_EQ(screen.shown().pixel(at) & 0xFFFFFF, shown) << change;
    }
}

std::shared_ptr<GlowFilter> orangeGlow(double blur = 12)
{
    return std::make_shared<GlowFilter>(Glow{.color = 0xFF8000, .blurX = blur, .blurY = blur, .strength = 8});
}

// The rig's check paints the scene by a walk of its own, which makes each effect's picture anew; Qt's paint
// of the same scene takes the pictures from its caches. Both must give the same dots.
TEST(DisplayObject, AFreshPaintShowsWhatQtsOwnPaintShows)
{
    Screen screen;
    const auto tinted = box({10, 10, 120, 40}, 0x2060A0);
    tinted->setColorTransform(ColorTransform().withOffsets(0x204000));
    const auto blurred = box({30, 60, 200, 30}, 0xC04000);
    blurred->setFilters({std::make_shared<BlurFilter>(Blur{6, 6, QUALITY_HIGH})});
    const auto row =
        make<Group>(with::x(15), with::y(40), with::width(400), with::height(120)).holding({tinted, blurred});
    // An effect on top of effects: the row glows around children that are tinted and blurred, and
    // is cached as well.
    row->setFilters({orangeGlow()});
    row->setCacheAsBitmap(true);
    const auto turned = box({430, 20, 80, 80}, 0x40A040); // beyond the right edge, and the row above the top
    turned->setRotation(30);
    turned->setAlpha(0.5);
    const auto masked = box({40, 220, 300, 100}, 0x8020C0);
    const auto hole = std::make_shared<DisplayObject>();
    hole->graphics().fill(rectPath({0, 0, 150, 60}, CornerRadii::all(20)), Qt::black);
    masked->addChild(hole);
    masked->setMask(hole);
    const auto scroller = box({20, 100, 480, 500}, 0xF0F0F0).holding({row, turned, masked});
    scroller->setClipAndEnableScrolling(true);
    // Puts the row, at y 40, partly above the upper edge of the clip, so its picture is cut there.
    scroller->setVerticalScrollPosition(60);
    const auto shadowed =
        make<Group>(with::width(540), with::height(700)).holding({box({0, 0, 540, 700}, 0x305070), scroller});
    shadowed->setFilters({std::make_shared<DropShadowFilter>(DropShadow{.distance = 8, .angle = 45})});
    screen.show(box({0, 0, 540, 960}, 0x305070).holding({shadowed}));

    const QImage qts = screen.stage().snapshot();
    const QImage fresh = screen.image();
    // Unequal sizes end the test here, before single dots are read.
    ASSERT_EQ(qts.size(), fresh.size());
    EXPECT_TRUE(qts == fresh);
    // Two empty pictures would be equal too. This dot lies within the scroller, which begins at
    // (20, 100), and must differ from the page's colour in the corner.
    EXPECT_NE(fresh.pixel(60, 150), qts.pixel(0, 0)); // the scene is there at all
}

// Qt repaints no more than the items with contents cover, and what an item with an effect paints beyond them
// only when the effect itself changes: each change here left a picture of the glow in the window.
TEST(DisplayObject, TheWindowForgetsAGlowThatIsGone)
{
    using Change = std::function<void(Group & row, Group & child, Screen & screen)>;
    // Each change hides, moves or removes what the glow surrounds, and leaves the filter itself as
    // it is.
    const std::vector<std::pair<const char*, Change>> changes{
        {"the row hidden", [](Group& row, Group&, Screen&) { row.setVisible(false); }},
        {"the row removed", [](Group& row, Group&, Screen&) { row.removeFromParent(); }},
        {"the row moved",
         [](Group& row, Group&, Screen&) {
             row.moveTo({150, 200});
         }},
        {"the row transparent", [](Group& row, Group&, Screen&) { row.setAlpha(0); }},
        {"the child hidden", [](Group&, Group& child, Screen&) { child.setVisible(false); }},
        {"the child moved",
         [](Group&, Group& child, Screen&) {
             child.moveTo({100, 150});
         }},
        {"a drawing cleared",
         [](Group& row, Group&, Screen& screen) {
             const auto drawing = std::make_shared<DisplayObject>();
             // Starts at x 200, well right of the child that ends at 140, so it has a glow of its
             // own to leave behind.
             drawing->graphics().fill(rectPath({200, 100, 60, 60}), Qt::blue);
             row.addChild(drawing);
             // The drawing and its glow must have been in the window once, or clearing it would
             // prove nothing.
             screen.settle();
             drawing->graphics().clear();
         }},
    };
    for (const auto& [change, apply] : changes) {
        // A new screen for each change, so that none starts with the dots of another.
        Screen screen;
        const auto child = box({40, 40, 100, 50}, 0x204060);
        const auto row =
            make<Group>(with::x(20), with::y(20), with::width(300), with::height(200)).holding({child});
        row->setFilters({orangeGlow()});
        const auto clip = box({20, 20, 400, 400}, 0xFFFFFF).holding({row});
        clip->setClipAndEnableScrolling(true);
        screen.show(box({0, 0, 540, 960}, 0x808080).holding({clip}));
        apply(*row, *child, screen);
        screen.settle();
        EXPECT_TRUE(screen.showsAFreshPaint()) << change;
    }
}

TEST(DisplayObject, AClippingGroupShowsItsOwnGraphicsOnlyInItsBox)
{
    for (const double scrolled : {0.0, 10.0}) {
        Screen screen;
        const auto page = screen.show(box({0, 0, 540, 960}, 0xF0F0F0));
        const auto group = make<Group>(with::x(30), with::y(100), with::width(94), with::height(75));
        // Wider than the group: it would reach x 137, while the box ends at 124, so 130 tests the
        // right edge. Scrolled by 10 it would begin at y 90, above the box at 100, which the dot
        // at y 95 tests. At (60, 110) it shows in both rounds.
        group->graphics().fill(rectPath({0, 0, 107, 30}), toColor(0xC04000));
        group->setClipAndEnableScrolling(true);
        group->setVerticalScrollPosition(scrolled);
        page->addChild(group);
        screen.settle();
        EXPECT_EQ(screen.pixel(60, 110), 0xC04000u) << scrolled;
        EXPECT_EQ(screen.pixel(130, 110), 0xF0F0F0u) << "right of the box, " << scrolled;
        EXPECT_EQ(screen.pixel(60, 95), 0xF0F0F0u) << "above the box, " << scrolled;
    }
}

// A walk through the changes that alter what an object shows, on a list like the messages: a scrolling
// clipping group with cached rows, some of them glowing. The rig compares the window after each frame.
TEST(DisplayObject, RandomUseOfAListLeavesNoStalePixels)
{
    Dice dice;
    Screen screen;
    const auto list = box({20, 100, 500, 600}, 0xF0F0F0);
    list->setClipAndEnableScrolling(true);
    screen.show(box({0, 0, 540, 960}, 0x305070).holding({list}));
    std::vector<std::shared_ptr<Group>> rows;
    const auto addRow = [&] {
        const auto row =
            make<Group>(with::x(10), with::y(90 * std::ssize(rows)), with::width(480), with::height(80))
                .holding({box({10, 10, 300, 30}, 0x2060A0), box({10, 45, 200, 20}, 0x808080)});
        row->setCacheAsBitmap(dice.oneIn(2));
        // The 1 more allows a place after the last row, and a list that is empty.
        list->addElementAt(row, dice.below(list->numChildren() + 1));
        rows.push_back(row);
    };
    // A longer run is more walks of the usual length, each from eight rows again: rows only grow in number
    // and their children spread, so that in one long walk each frame would paint larger bitmaps than the
    // last.
    const auto startAgain = [&] {
        // Some rows may have left the list by now. Their hidden, faded or masked state goes with
        // them, while the list and its scroll position stay.
        for (const auto& row : rows)
            row->removeFromParent();
        rows.clear();
        for (int row = 0; row < 8; ++row)
            addRow();
    };

    // There is always a row to pick: a walk starts with eight, and no step takes one out of this
    // vector, even when it leaves the list.
    const auto anyRow = [&] { return rows[dice.below(std::ssize(rows))]; };
    // Picks a row or, half of the time, one of its children. A row that has lost its children to
    // others stands for itself. The reference outlives the call because the vector holds the row
    // and the row its child.
    const auto anyObject = [&]() -> DisplayObject& {
        const auto row = anyRow();
        return dice.oneIn(2) || row->numChildren() == 0 ? *row
                                                        : *row->children()[dice.below(row->numChildren())];
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"scroll", [&] { list->setVerticalScrollPosition(dice.below(400)); }},
        {"move",
         [&] {
             anyObject().moveTo({double(dice.below(60)), double(dice.below(700))});
         }},
        {"resize",
         [&] {
             // From 40 by 20 up to 499 by 139, so a row may also become smaller than its children.
             anyRow()->setActualSize({double(40 + dice.below(460)), double(20 + dice.below(120))});
         }},
        {"draw",
         [&] {
             anyObject().graphics().fill(rectPath({0, 0, double(dice.below(200)), 30}), toColor(0xC04000));
         }},
        {"clear", [&] { anyObject().graphics().clear(); }},
        {"show or hide",
         [&] {
             // Held in a variable, since a second call would pick another object and copy that
             // one's visibility.
             auto& object = anyObject();
             object.setVisible(!object.visible());
         }},
        {"fade",
         [&] {
             anyObject().setAlpha(dice.pick(std::array{0.0, 0.5, 1.0}));
         }},
        {"add", [&] { addRow(); }},
        {"remove", [&] { anyRow()->removeFromParent(); }},
        {"put back",
         [&] {
             // Picks from all rows, so it often meets one that is in place and does nothing.
             const auto row = anyRow();
             if (!row->parent())
                 list->addElement(row);
         }},
        {"move to another row",
         [&] {
             const auto row = anyRow();
             if (row->numChildren() > 0)
                 anyRow()->addChild(row->children().back());
         }},
        {"restack",
         [&] {
             // No 1 is added to the count here, unlike in addRow: the row is one of the children
             // already, so the last index is one less than their number.
             const auto row = anyRow();
             if (row->parent() == list.get())
                 list->addChildAt(row, dice.below(list->numChildren()));
         }},
        {"glow",
         [&] {
             // One time in three the filters go. Otherwise the blur is from 4 to 19, so that a
             // glow also shrinks and grows.
             anyObject().setFilters(dice.oneIn(3) ? Filters() : Filters{orangeGlow(4 + dice.below(16))});
         }},
        {"tint",
         [&] {
             anyObject().setColorTransform(dice.oneIn(2) ? ColorTransform()
                                                         : ColorTransform().withOffsets(0x204000));
         }},
        {"cache",
         [&] {
             auto& object = anyObject();
             object.setCacheAsBitmap(!object.cacheAsBitmap());
         }},
        {"mask",
         [&] {
             // Works as a switch: a row with a mask loses it, and one without takes its first
             // child, if it has one.
             const auto row = anyRow();
             if (row->mask() || row->numChildren() == 0)
                 return row->setMask(nullptr);
             row->setMask(row->children().front());
         }},
        {"clip",
         [&] {
             const auto row = anyRow();
             row->setClipAndEnableScrolling(!row->clipAndEnableScrolling());
         }},
    };
    QStringList done;
    for (int step = 0; step < rounds(300); ++step) {
        // True at step 0 too, which is what fills the list for the first walk.
        if (step % 300 == 0)
            startAgain();
        const auto& [name, run] = steps[dice.below(std::ssize(steps))];
        done << name;
        // Compared after the step, to see whether settling ran a frame at all.
        const auto frames = Frames::instance().frameCount();
        run();
        screen.settle();
        // A frame has been compared already; a change that needs none is compared here.
        if (Frames::instance().frameCount() == frames) {
            EXPECT_TRUE(screen.showsAFreshPaint());
        }
        // Stops at the first difference and names all steps taken so far, since later steps would
        // paint over it.
        ASSERT_FALSE(HasFailure()) << "after " << done.join(", ").toStdString();
    }
}

TEST(Pointer, ClicksOnlyWhatWasPressedAndReleasedAndIsEnabled)
{
    Screen screen;
    const auto inner = box({0, 100, 50, 50}, 0);
    const auto outer = screen.show(box({0, 0, 200, 200}, 0).holding({inner}));
    outer->setClipAndEnableScrolling(true);
    // Scrolled by 100, the inner box lies at the top left of the stage, where (10, 10) hits it.
    outer->setVerticalScrollPosition(100);
    QStringList heard;
    for (auto type : {MouseEvent::CLICK, MouseEvent::RELEASE_OUTSIDE, MouseEvent::PRESS_CANCELED})
        inner->addEventListener(type, [&heard, type] { heard << type.name.data(); });

    screen.tapAt({10, 10});
    screen.drag({10, 10}, {150, 150});
    screen.press({10, 10});
    // Another object takes the pointer, as a scroller does when a press becomes a drag. The press
    // is cancelled at that moment, and the release brings no click.
    screen.stage().pointer().capture(outer.get());
    screen.release();
    // Disabled, it hears nothing of the last tap, so three notices stand for four gestures.
    inner->setEnabled(false);
    screen.tapAt({10, 10});
    EXPECT_THAT(heard, ElementsAre("click", "releaseOutside", "pressCanceled"));
}

TEST(Pointer, AHandlerMayFreeWhatItWasCalledOn)
{
    Screen screen;
    for (auto type :
         {MouseEvent::ROLL_OVER, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
        // Held weakly, so that the stage's hold is the last one and the handler really frees the
        // object.
        const Weak<Group> doomed = screen.show(box({0, 0, 50, 50}, 0).holding({box({0, 0, 50, 50}, 0)}));
        // Runs in the middle of the tap. For an early event such as MOUSE_DOWN, the rest of the
        // tap still has to pass with the object gone.
        doomed->addEventListener(type, [&] { screen.stage().removeAllElements(); });
        screen.tapAt({10, 10});
        EXPECT_FALSE(doomed) << type.name;
    }
}

TEST(FocusManager, TabWalksTheEnabledControlsAndMarksThem)
{
    Screen screen;
    Elements stops;
    for (int i = 0; i < 3; ++i) {
        stops.push_back(box({0, 100 * i, 80, 80}, 0));
        stops.back()->setTabEnabled(true);
    }
    screen.show(make<Group>(with::style("focusColor", 0xFF0000)).holding(stops));
    // Two Tabs then lead to the first and the third box.
    stops[1]->setEnabled(false);

    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Tab);
    EXPECT_TRUE(stops[2]->hasFocus());
    // The box ends at dot 79, so this is the outermost dot of a ring drawn outside it.
    const int ring = 80 + static_cast<int>(FocusMark::reach()) - 1; // beside the box, apart from it
    EXPECT_EQ(screen.pixel(ring, 240), 0xFF0000u);
    screen.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(stops[0]->hasFocus());
    EXPECT_EQ(screen.pixel(ring, 240), 0x000000u);
    // Removing the focused object must leave no focus behind.
    stops[0]->removeFromParent();
    EXPECT_EQ(screen.stage().focusManager().focus(), nullptr);
}

// Cut means that the ring is seen neither outside nor inside on that side.
enum class Ring { Outside, Inside, Cut };

// One arrangement around the focused box, with the place of the ring expected on each side.
struct Room {
    const char* name;
    // On the stage. An arrangement that puts the box into another parent must bring it back to
    // this spot, because the dots to check are reckoned from here.
    QRect box;
    /// Puts what stands around the box onto the page, and may move the box.
    std::function<void(Group& page, Group& box)> arrange;
    std::array<Ring, 4> sides; // left, right, top, bottom
};

using enum Ring;
// Each name becomes part of a test's name, so it must be unique and hold just letters, digits or
// underscores.
const Room ROOMS[] = {
    {"InTheOpen", {100, 100, 100, 60}, nullptr, {Outside, Outside, Outside, Outside}},
    {"AtTheStagesEdge", {0, 100, 100, 60}, nullptr, {Inside, Outside, Outside, Outside}},
    {"UnderABarInFront",
     {100, 100, 100, 60},
     [](Group& page, Group&) {
         page.addElement(box({0, 0, 400, 100}, 0x0000FF).holding({box({0, 0, 10, 10}, 0x00FF00)}));
     },
     {Outside, Outside, Inside, Outside}},
    {"BelowANeighbour",
     {100, 100, 100, 60},
     [](Group& page, Group&) {
         // Index 0 puts the neighbour behind the box. It ends at y 100, where the box begins, so
         // it takes the ring's room above.
         page.addElementAt(box({100, 70, 100, 30}, 0x0000FF), 0);
     },
     {Outside, Outside, Inside, Outside}},
    {"OverANeighbourThatItsBackgroundHides",
     {100, 100, 100, 60},
     [](Group& page, Group& target) {
         page.addElementAt(box({100, 70, 100, 30}, 0x0000FF), 0);
         // The panel lies over the neighbour and all around the box, so the ring has free ground
         // again. At (50, 50) in the panel the box is still at (100, 100) on the stage.
         const auto panel = box({50, 50, 300, 200}, 0x808080);
         page.addElement(panel);
         panel->addElement(shared(&target));
         target.setX(50);
         target.setY(50);
     },
     {Outside, Outside, Outside, Outside}},
    {"CutByAClip",
     {100, 100, 100, 60},
     [](Group& page, Group& target) {
         // Begins at 101, one below the top of the box, which lands at 101 - 1 = 100. The box
         // loses its first line of dots, and the ring its upper side.
         const auto clip = box({0, 101, 400, 200}, 0x000000);
         clip->setClipAndEnableScrolling(true);
         page.addElement(clip);
         clip->addElement(shared(&target));
         target.setY(-1);
     },
     {Outside, Outside, Cut, Outside}},
};

class FocusRoom : public testing::TestWithParam<Room> {};

// The ring keeps apart from the box where there is room, inside it where there is none, and is cut where
// the box itself is.
TEST_P(FocusRoom, DecidesWhereTheRingGoesOnEachSide)
{
    Screen screen;
    const QRect at = GetParam().box;
    const auto target = box(at, 0xFFFFFF);
    target->setTabEnabled(true);
    const auto page = screen.show(make<Group>(with::style("focusColor", 0xFF0000)).holding({target}));
    if (GetParam().arrange)
        GetParam().arrange(*page, *target);
    screen.settle();
    screen.key(Qt::Key_Tab);
    ASSERT_TRUE(target->hasFocus());

    const int reach = static_cast<int>(FocusMark::reach());
    const int middle = reach * 3 / 4; // of the ring, half as wide as it reaches
    const QPoint centre = at.center();
    const auto red = [&](QPoint dot) {
        // At the stage's edge the outer spot has a negative x. It counts as not red, and its pixel
        // is never read.
        return screen.stage().bounds().contains(dot) && screen.pixel(dot.x(), dot.y()) == 0xFF0000u;
    };
    // One dot outside and one inside for each side. QRect's right and bottom are the last dots
    // within the box, so the steps are the same on all four sides.
    const std::array<std::pair<QPoint, QPoint>, 4> spots{{
        {{at.left() - middle - 1, centre.y()}, {at.left() + middle, centre.y()}},
        {{at.right() + middle + 1, centre.y()}, {at.right() - middle, centre.y()}},
        {{centre.x(), at.top() - middle - 1}, {centre.x(), at.top() + middle}},
        {{centre.x(), at.bottom() + middle + 1}, {centre.x(), at.bottom() - middle}},
    }};
    constexpr const char* NAMES[] = {"left", "right", "top", "bottom"};
    for (int side = 0; side < 4; ++side) {
        SCOPED_TRACE(NAMES[side]);
        const auto [outside, inside] = spots[side];
        const Ring ring = GetParam().sides[side];
        // On a cut side both dots must be free of red.
        EXPECT_EQ(red(outside), ring == Outside);
        EXPECT_EQ(red(inside), ring == Inside);
    }
}

INSTANTIATE_TEST_SUITE_P(FocusManager, FocusRoom, testing::ValuesIn(ROOMS),
                         [](const auto& info) { return info.param.name; });

TEST(FocusManager, TheRingFollowsTheRoomOfItsObject)
{
    Screen screen;
    const auto target = box({0, 100, 100, 60}, 0xFFFFFF);
    target->setTabEnabled(true);
    screen.show(make<Group>(with::style("focusColor", 0xFF0000)).holding({target}));
    screen.key(Qt::Key_Tab);
    const int middle = static_cast<int>(FocusMark::reach()) * 3 / 4;
    EXPECT_EQ(screen.pixel(middle, 130), 0xFF0000u);

    // Away from the stage's edge there is room on the left, so the ring must move outside and
    // leave the white box as it was.
    target->setX(100);
    screen.settle();
    EXPECT_EQ(screen.pixel(100 - middle - 1, 130), 0xFF0000u);
    EXPECT_EQ(screen.pixel(100 + middle, 130), 0xFFFFFFu);
}

} // namespace
