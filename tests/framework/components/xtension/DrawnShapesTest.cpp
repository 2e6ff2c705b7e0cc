/*
 * Draws rectangles, zigzag lines and separators on a themed screen and checks single pixels, paths
 * and bounds. Setters gather their changes until a frame is stepped or the screen settles, so the
 * checks on drawn output come after that. Several expectations depend on the order in which
 * properties are set, which must be kept when a case is edited.
 */
#include "framework/components/xtension/XBackgroundRect.h"
#include "framework/components/xtension/XGradientBackgroundRect.h"
#include "framework/components/xtension/XSeperator.h"
#include "framework/components/xtension/XSimpleRect.h"
#include "framework/components/xtension/XZigZagLine.h"
#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

// Counts the redraws and opens up the inner corner radius, which the tests could not reach
// otherwise.
struct WatchedRect : XSimpleRect {
    void updateDisplayList(QSizeF size) override
    {
        ++redraws;
        XSimpleRect::updateDisplayList(size);
    }
    double innerTopLeft() const { return radii(&Corner::innerRadius).topLeft.width(); }

    int redraws = 0;
};

TEST(XSimpleRect, DrawsBorderAndFillEdgeToEdgeInOneGatheredRedraw)
{
    ThemedScreen screen;
    const auto rect = screen.show(make<WatchedRect>(with::width(100), with::height(60)));
    EXPECT_EQ(screen.pixel(0, 0), BasicsColorTheme::GREY);

    // Showing the rectangle has already drawn it, so the count starts again here.
    rect->redraws = 0;
    rect->setShowBorder(true);
    rect->setBorderWeight(2);
    rect->setBorderColor(0xFF0000);
    rect->setBottomRightRadiusDP(20);
    rect->validateNow();
    // Validation alone does not draw; the four changes end up in the one redraw of the next frame.
    EXPECT_EQ(rect->redraws, 0);
    stepFrame();
    EXPECT_EQ(rect->redraws, 1);
    // A border of 2 covers x = 0 and 1, and the fill begins at x = 2.
    EXPECT_EQ(screen.pixel(1, 30), 0xFF0000u);
    EXPECT_EQ(screen.pixel(2, 30), BasicsColorTheme::GREY);
    // The corner of radius 20 has its centre at (80, 40). Pixel (98, 58) lies about 26 away from
    // it, so the backdrop shows.
    EXPECT_EQ(screen.pixel(98, 58), 0x000000u);

    // Setting the value that is already there must not request a frame.
    rect->setBorderColor(0xFF0000);
    EXPECT_FALSE(Frames::instance().isFramePending());
}

TEST(XSimpleRect, TheInnerRadiusDependsOnWhatWasSetLast)
{
    ThemedScreen screen;
    // With the weight known first, half of it is taken off the radius: 10 - 3 / 2 = 8.5. In the
    // reverse order the same two values give 9, so the arguments cannot be swapped.
    EXPECT_EQ(make<WatchedRect>(with::borderWeightDP(3), with::radiusDP(10))->innerTopLeft(), 8.5);
    EXPECT_EQ(make<WatchedRect>(with::radiusDP(10), with::borderWeightDP(3))->innerTopLeft(), 9);
}

TEST(XSimpleRect, IsAllBorderWhenItIsNoThickerThanThat)
{
    ThemedScreen screen;
    const auto rect = make<XSimpleRect>(with::width(100), with::height(2), with::showBorder(true),
                                        with::borderColor(0xFF0000));
    // The weight equals the height of 2, which leaves no room for a fill.
    rect->setBorderWeight(2);
    screen.show(rect);
    EXPECT_EQ(screen.pixel(50, 1), 0xFF0000);
}

TEST(XZigZagLine, HasAnEvenNumberOfTurnsThatChangeWithEachRedraw)
{
    ThemedScreen screen;
    const auto line = screen.show(make<XZigZagLine>(with::height(10)));
    const auto edge = [&] { return line->graphics().shapes().back().path; };
    // There is about one turn to every 10 pixels, brought to an even number: 95 gives 10 and 5
    // gives none.
    for (const auto& [width, turns] : {std::pair(5, 0), {95, 10}, {200, 20}}) {
        line->setWidth(width);
        screen.settle();
        EXPECT_EQ(edge().elementCount(), turns + 3) << width;
    }
    const QPainterPath before = edge();
    line->setDrawHorizontal(true);
    screen.settle();
    EXPECT_NE(edge(), before);
}

TEST(XZigZagLine, TakesInputAllOverItsBoxNotOnlyOnTheBand)
{
    ThemedScreen screen;
    const auto line = screen.show(make<XZigZagLine>());
    // Near the start the band is at most a tenth of the box deep.
    for (const bool horizontal : {true, false}) {
        line->setDrawHorizontal(horizontal);
        line->setWidth(horizontal ? 200 : 10);
        line->setHeight(horizontal ? 10 : 200);
        screen.settle();
        // In the box of 200 by 10 that tenth is 1 pixel, so y = 8 at x = 1 is off the band. The
        // upright box swaps the two coordinates.
        const QPointF offTheBand = horizontal ? QPointF(1, 8) : QPointF(8, 1);
        EXPECT_TRUE(line->graphics().contains(offTheBand)) << horizontal;
        EXPECT_EQ(screen.stage().hitTest(offTheBand), line.get()) << horizontal;
    }
}

TEST(XGradientBackgroundRect, RunsDownwardWithTheAlphaThatWasSetBeforeTheColours)
{
    ThemedScreen screen;
    const auto rect = make<XGradientBackgroundRect>(with::width(50), with::height(200));
    rect->setBgrGradientColors({0xFF0000, 0x0000FF});
    // The alpha comes after the colours here and leaves them opaque, as the values above 250 show.
    // It takes effect with the next setBgrGradientColors: white at 0.5 over black gives about 128.
    rect->setBgrAlpha(0.5);
    screen.show(rect);
    EXPECT_GT(qRed(screen.pixel(25, 0)), 250);
    EXPECT_GT(qBlue(screen.pixel(25, 199)), 250);

    rect->setBgrGradientColors({0xFFFFFF, 0xFFFFFF});
    screen.settle();
    EXPECT_NEAR(qRed(screen.pixel(25, 100)), 128, 1);
}

TEST(ComposedShapes, ShowTheirStrokeInDensityIndependentWeights)
{
    // At this scale 2 DP are 4 pixels. The border therefore covers x = 0 to 3, and the separator
    // fills the rows 50 to 53 right below the rectangle.
    ThemedScreen screen(SCALE_2);
    const auto rect = make<XBackgroundRect>(with::width(100), with::height(50), with::borderWeightDP(2),
                                            with::borderColor(0xFF0000));
    const auto separator = make<XSeperator>(with::width(100), with::color(0x00FF00));
    separator->setSeparatorWeightDP(2);
    screen.show(make<XVGroup>().holding({rect, separator}));
    EXPECT_EQ(screen.pixel(3, 25), 0xFF0000u);
    EXPECT_EQ(screen.pixel(4, 25), BasicsColorTheme::GREY);
    EXPECT_EQ(separator->stageBounds(), QRectF(0, 50, 100, 4));
    EXPECT_EQ(screen.pixel(0, 53), 0x00FF00u);
}

} // namespace
