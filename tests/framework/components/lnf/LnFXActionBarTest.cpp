/*
 * Checks how action bars sort their entries into a left and a right group, and where the controls
 * end up on screen. Content is given as entries that each name a side, and the bar hands the
 * elements inside them to the group of that side. A side can be deactivated, after which it keeps
 * what was set on it directly. The layout test runs at double scale, so dp values count twice
 * while plain widths stay in pixels.
 */
#include "framework/components/lnf/LnFXActionBar.h"

#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

std::shared_ptr<UIComponent> box()
{
    return make<UIComponent>(with::width(20), with::height(20));
}

std::shared_ptr<UIComponent> entry(XActionBarEntryType::Ref side, Elements content)
{
    return make<XActionBarEntry>(with::entryType(side)).holding(std::move(content));
}

TEST(XActionBar, TheLastEntryOfAnActivatedSideWins)
{
    ThemedScreen screen;
    const auto bar = make<XActionBar>();
    EXPECT_EQ(bar->numElements(), 0);
    const Elements left{box()};
    const Elements right{box()};
    bar->setRightContent(right);
    // With the right side deactivated, the RIGHT entry below is ignored and the content set by
    // hand stays.
    bar->setActivateRightGroup(false);
    bar->setContent({entry(XActionBarEntryType::LEFT, {box()}), entry(XActionBarEntryType::LEFT, left),
                     entry(XActionBarEntryType::RIGHT, {box()})});
    EXPECT_EQ(bar->leftGroup().elements(), left);
    EXPECT_EQ(bar->rightGroup().elements(), right);
    // The background is the first child and is therefore drawn behind the groups.
    EXPECT_EQ(bar->actionBarContent()->elementAt(0), &bar->bgrRect());

    const Elements shown = bar->actionBarContent()->elements();
    // The second element is not an entry. The first one is valid, yet it is not applied either: a
    // refused call leaves the bar as it was.
    EXPECT_THROW(bar->setContent({entry(XActionBarEntryType::LEFT, {box()}), box()}), ArgumentError);
    EXPECT_EQ(bar->actionBarContent()->elements(), shown);
    EXPECT_EQ(bar->leftGroup().elements(), left);
}

TEST(LnFXActionBar, ItsSetupAndItsOwnValuesPlaceTheControls)
{
    ThemedScreen screen(SCALE_2);
    const Elements boxes{box(), box(), box(), box()};
    const auto bar = make<LnFXActionBar>(with::width(600))
                         .holding({
                             entry(XActionBarEntryType::LEFT, {boxes[0], boxes[1]}),
                             entry(XActionBarEntryType::RIGHT, {boxes[2], boxes[3]}),
                         });
    bar->setLeftGroupPaddingLeftDP(3);
    // The getter still gives 0 before the bar is shown, but the layout below does use the 3.
    EXPECT_EQ(bar->leftGroupPaddingLeftDP(), 0);
    screen.show(bar);

    std::vector<QPointF> places;
    for (const auto& element : boxes)
        places.push_back(element->stageBounds().topLeft());
    // On the left, 3 dp make 6 pixels, and 6 + 20 for the box + 20 for the gap is 46. On the
    // right, 480 + 20 + 60 is 560, and the last box ends 20 before the edge at 600. Vertically,
    // (60 - 20) / 2 is 20.
    EXPECT_THAT(places, ElementsAre(QPointF(6, 20), QPointF(46, 20), QPointF(480, 20), QPointF(560, 20)));
    EXPECT_EQ(bar->bgrRect().size(), QSizeF(600, 60));

    bar->setBorderColor(0xFF0000);
    bar->setGUIConfigurationValue("GAP_DP", 12.7);
    screen.settle();
    EXPECT_EQ(bar->bgrRect().borderColor(), 0xFF0000u);
    EXPECT_EQ(screen.pixel(300, 30), ColorProvider::getColor(BasicsColorTheme::ACTION_BAR_BACKGROUND_COLOR));
    // The fraction is cut off, not rounded, as 12.7 would otherwise give 13.
    EXPECT_EQ(bar->leftToRightGapDP(), 12);
}

} // namespace
