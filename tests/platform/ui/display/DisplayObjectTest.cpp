#include "tests/support/Screen.h"

using namespace rig;

namespace {

Made<Group> box(QRect rect, Rgb color)
{
    return make<Group>(with::x(rect.x()), with::y(rect.y()), with::width(rect.width()),
                       with::height(rect.height()), with::style("backgroundColor", color));
}

TEST(DisplayObject, FiltersTintsAndMasksShowInThePixels)
{
    Screen screen;
    const auto square = box({100, 100, 50, 50}, 0x000080);
    const auto page = screen.show(box({0, 0, 300, 300}, 0xFFFFFF).holding({square}));

    square->setColorTransform(ColorTransform().withOffsets(0xFF00FF));
    EXPECT_EQ(screen.pixel(120, 120), 0xFF00FFu);
    square->setColorTransform({});

    const auto shadow = std::make_shared<DropShadowFilter>(DropShadow{.distance = 20, .angle = 0});
    square->setFilters({shadow});
    EXPECT_EQ(screen.pixel(160, 125), 0x000000u);
    shadow->setParameters({.distance = 20, .angle = 0, .color = 0x00FF00, .knockout = true});
    EXPECT_EQ(screen.pixel(160, 125), 0x00FF00u);
    EXPECT_EQ(screen.pixel(125, 125), 0xFFFFFFu);

    square->setFilters({std::make_shared<BlurFilter>(Blur{8, 8, QUALITY_HIGH})});
    EXPECT_NEAR(qRed(screen.pixel(100, 125)), 120, 15);
    square->setFilters({});

    const auto mask = std::make_shared<DisplayObject>();
    page->addChild(mask);
    square->setMask(mask);
    mask->graphics().fill(rectPath({0, 0, 120, 300}), Qt::red);
    EXPECT_EQ(screen.pixel(110, 125), 0x000080u);
    EXPECT_EQ(screen.pixel(130, 125), 0xFFFFFFu);
    EXPECT_EQ(screen.stage().hitTest({130, 125}), page.get());
    mask->setX(20);
    EXPECT_EQ(screen.pixel(130, 125), 0x000080u);
}

TEST(DisplayObject, AFilterRunsAgainOnlyWhenTheContentChanges)
{
    struct Counting : BitmapFilter {
        double reach() const override { return 0; }
        void apply(QImage&, double) const override { ++runs; }
        mutable int runs = 0;
    };
    Screen screen;
    const auto filter = std::make_shared<Counting>();
    const auto inner = box({0, 0, 10, 10}, 0xFF0000);
    const auto content = screen.show(box({0, 0, 100, 100}, 0xFFFFFF).holding({inner}));
    content->setFilters({filter});
    const auto above = screen.show(box({20, 20, 10, 10}, 0));
    above->moveTo({30, 30});
    content->moveTo({1, 1});
    screen.image();
    EXPECT_EQ(filter->runs, 1);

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
    Repaints painted(screen);
    square->setWidth(60);
    screen.settle();
    EXPECT_TRUE(painted.region.boundingRect().contains(QRect(100, 100, 60, 50)));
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
    mask->graphics().fill(rectPath({0, 0, 125, 300}), Qt::red);
    const auto glow = [](double blur) {
        return std::make_shared<GlowFilter>(
            Glow{.color = 0xFF0000, .blurX = blur, .blurY = blur, .strength = 8});
    };
    const auto wide = glow(20);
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
        EXPECT_EQ(screen.shown().pixel(at) & 0xFFFFFF, shown) << change;
    }
}

TEST(Pointer, ClicksOnlyWhatWasPressedAndReleasedAndIsEnabled)
{
    Screen screen;
    const auto inner = box({0, 100, 50, 50}, 0);
    const auto outer = screen.show(box({0, 0, 200, 200}, 0).holding({inner}));
    outer->setClipAndEnableScrolling(true);
    outer->setVerticalScrollPosition(100);
    QStringList heard;
    for (auto type : {MouseEvent::CLICK, MouseEvent::RELEASE_OUTSIDE, MouseEvent::PRESS_CANCELED})
        inner->addEventListener(type, [&heard, type] { heard << type.name.data(); });

    screen.tapAt({10, 10});
    screen.drag({10, 10}, {150, 150});
    screen.press({10, 10});
    screen.stage().pointer().capture(outer.get());
    screen.release();
    inner->setEnabled(false);
    screen.tapAt({10, 10});
    EXPECT_THAT(heard, ElementsAre("click", "releaseOutside", "pressCanceled"));
}

TEST(Pointer, AHandlerMayFreeWhatItWasCalledOn)
{
    Screen screen;
    for (auto type :
         {MouseEvent::ROLL_OVER, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
        const Weak<Group> doomed = screen.show(box({0, 0, 50, 50}, 0).holding({box({0, 0, 50, 50}, 0)}));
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
    stops[1]->setEnabled(false);

    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Tab);
    EXPECT_TRUE(stops[2]->hasFocus());
    EXPECT_EQ(screen.pixel(1, 240), 0xFF0000u);
    screen.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(stops[0]->hasFocus());
    EXPECT_EQ(screen.pixel(1, 240), 0x000000u);
    stops[0]->removeFromParent();
    EXPECT_EQ(screen.stage().focusManager().focus(), nullptr);
}

} // namespace
