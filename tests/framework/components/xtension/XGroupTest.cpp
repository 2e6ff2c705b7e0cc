/*
 * Checks the groups and layouts on a themed screen: when a group initialises, how sizes in
 * density-independent units convert, and what backgrounds and borders paint. Adding an element to
 * the stage starts its preparation, and settling the screen completes its initialisation. The
 * conversion cases use a scale of 1.5, because rounding shows there in both directions.
 */
#include "framework/components/xtension/XBorderContainer.h"
#include "framework/components/xtension/XHGroupInitializer.h"
#include "framework/components/xtension/layout/XLayouts.h"
#include "tests/support/ThemedScreen.h"

#include <cmath>

using namespace rig;

namespace {

struct Driven : XHGroupInitializer {
    // The incremented count is not zero, so this also reports success.
    bool doPrepare() override { return ++prepared; }
    // The count rises only if the base class reports success, thanks to the short circuit.
    bool doInitialize() override { return XHGroupInitializer::doInitialize() && ++initialized; }

    int prepared = 0;
    int initialized = 0;
};

TEST(XObjectInitializer, InitialisesOnTheLastNoticeAndForOneAppearanceOnly)
{
    ThemedScreen screen;
    const auto group = make<Driven>();
    screen.stage().addElement(group);
    EXPECT_EQ(group->prepared, 1);
    EXPECT_FALSE(group->isInitialized());
    screen.settle();
    EXPECT_TRUE(group->isInitialized());

    // Removal undoes the initialisation, and a second appearance does not bring it back: the count
    // stays at 1.
    group->removeFromParent();
    screen.show(group);
    EXPECT_FALSE(group->isInitialized());
    EXPECT_EQ(group->initialized, 1);
}

TEST(XObjectInitializer, LeavesTheHostAloneWithoutAutoDestroyAndGivesUpOnAnEarlyRemoval)
{
    ThemedScreen screen;
    const auto kept = screen.show(make<Driven>());
    kept->setAutoDestroy(false);
    kept->removeFromParent();
    EXPECT_TRUE(kept->isInitialized());

    const auto early = make<Driven>();
    screen.stage().addElement(early);
    // This removal comes before the screen settles, so the pending initialisation is dropped for
    // good, even when the group is shown again.
    early->removeFromParent();
    screen.show(early);
    EXPECT_EQ(early->initialized, 0);
}

TEST(DPTwins, RoundBothWaysAndPassAMissingAnchor)
{
    ThemedScreen screen(SCALE_1_5);
    // 10.4 DP * 1.5 = 15.6 is rounded to 16 pixels, and 16 / 1.5 = 10.67 reads back as 11. A
    // height that is not a number becomes 0.
    const auto group =
        make<XHGroup>(with::widthDP(10.4), with::heightDP(NAN), with::topDP(4), with::gapDP(2.7));
    EXPECT_EQ(group->width(), 16);
    EXPECT_EQ(group->widthDP(), 11);
    EXPECT_EQ(group->explicitHeight(), 0);
    EXPECT_EQ(group->top(), 6);
    group->setTopDP(std::nullopt);
    EXPECT_EQ(group->topDP(), std::nullopt);
    EXPECT_EQ(group->gap(), 3);
    // The layout turns 2.7 into 4 (2.7 * 1.5 = 4.05), whereas the group above ends at 3.
    EXPECT_EQ(make<XHorizontalLayout>(with::gapDP(2.7))->gap(), 4);
}

TEST(DPTwins, ReadNoMaximumAsUnlimitedSoThatItCanBeWrittenBack)
{
    ThemedScreen screen(SCALE_1_5);
    // Accessors of one dimension, so that width and height run through the same checks.
    struct Limit {
        std::function<double(const XVGroup&)> pixels, read;
        std::function<void(XVGroup&, double)> write;
    };
    for (const auto& [pixels, read, write] : {
             Limit{&XVGroup::maxWidth, &XVGroup::maxWidthDP, &XVGroup::setMaxWidthDP},
             Limit{&XVGroup::maxHeight, &XVGroup::maxHeightDP, &XVGroup::setMaxHeightDP},
         }) {
        const auto group = screen.show(make<XVGroup>(with::fill));
        EXPECT_EQ(read(*group), INFINITY);
        // Infinity must survive the conversion both ways; otherwise the group would stop filling
        // the stage after a value was merely read and written back.
        write(*group, read(*group));
        screen.settle();
        EXPECT_EQ(pixels(*group), INFINITY);
        EXPECT_EQ(group->size(), screen.stage().size());

        write(*group, 10.4);
        EXPECT_EQ(pixels(*group), 16);
        EXPECT_EQ(read(*group), 11);
        screen.stage().removeAllElements();
    }
}

TEST(XGroup, PaintsItsBackgroundOnlyWhenAskedTo)
{
    ThemedScreen screen;
    const auto group = screen.show(make<XGroup>(with::fill, with::style("backgroundColor", 0xFF0000)));
    EXPECT_EQ(screen.pixel(5, 5), 0x000000u);
    // The style colour alone paints nothing until the background is switched on.
    group->setShowBackground(true);
    group->setStyle("backgroundColor", 0x00FF00);
    screen.settle();
    EXPECT_EQ(screen.pixel(5, 5), 0x00FF00u);
}

TEST(XBorderContainer, TakesItsPlainSizeAsPercentAndFramesItsContent)
{
    ThemedScreen screen(SCALE_2);
    const auto content = make<Group>(with::fill, with::style("backgroundColor", 0x00FF00));
    // The content is 443 wide and has 4 pixels of border on either side, 451 in all, so the plain
    // 50 was not taken as pixels. The height of 50 DP is 100 pixels, which leaves 100 - 8 = 92.
    const auto frame =
        make<XBorderContainer>(with::width(50), with::heightDP(50), with::style("borderColor", 0xFF0000));
    frame->setBorderWeightDP(2);
    screen.show(frame.holding({content}));
    EXPECT_EQ(content->stageBounds(), QRectF(4, 4, 443, 92));
    EXPECT_EQ(screen.pixel(3, 50), 0xFF0000u);
}

} // namespace
