/*
 * Shows small groups on a Screen and compares the boxes of their children with numbers worked out
 * by hand, for a plain Group and for an HGroup.
 */
#include "tests/support/Screen.h"

using namespace rig;

namespace {

QRectF boxOf(const Group& group, int index)
{
    return {group.elementAt(index)->position(), group.elementAt(index)->size()};
}

TEST(BasicLayout, PlacesByAnchorsPercentAndCentre)
{
    Screen screen;
    const auto group = screen.show(
        make<Group>(with::width(200), with::height(100))
            .holding({
                make<UIComponent>(with::left(10), with::right(20), with::bottom(5), with::height(30)),
                make<UIComponent>(with::percentWidth(50), with::maxWidth(80), with::height(20),
                                  with::centered),
                make<UIComponent>(with::x(7), with::y(90), with::width(10), with::height(40)),
            }));
    // Left 10 and right 20 leave 200 - 30 = 170 of width; bottom 5 puts the top at 100 - 5 - 30 =
    // 65.
    EXPECT_EQ(boxOf(*group, 0), QRectF(10, 65, 170, 30));
    EXPECT_EQ(boxOf(*group, 1), QRectF(60, 40, 80, 20));
    EXPECT_EQ(boxOf(*group, 2), QRectF(7, 90, 10, 40));
    // Content may outgrow the group's 200 by 100: the first child ends at 10 + 170 = 180, the last
    // at 90 + 40 = 130.
    EXPECT_EQ(group->contentSize(), QSizeF(180, 130));
}

TEST(BoxLayout, SharesWhatIsLeftWithinLimitsAndWithoutLosingAPixel)
{
    Screen screen;
    const auto row =
        screen.show(make<HGroup>(with::width(301), with::gap(10), with::padding(5),
                                 with::verticalAlign(VerticalAlign::Middle))
                        .holding({
                            make<UIComponent>(with::width(50), with::height(40)),
                            make<UIComponent>(with::fillWidth, with::maxWidth(30), with::height(20)),
                            make<UIComponent>(with::fill),
                            make<UIComponent>(with::fillWidth),
                            make<UIComponent>(with::width(999), with::present(false)),
                        }));
    EXPECT_EQ(row->height(), 50);
    EXPECT_EQ(boxOf(*row, 1), QRectF(65, 15, 30, 20));
    // Padding, three gaps and the fixed 50 leave 211 of 301, as the absent child takes neither
    // room nor gap. The capped child gets 30, and the other two share 181 as 91 and 90, so the row
    // ends exactly at 301 - 5 = 296.
    EXPECT_EQ(boxOf(*row, 2), QRectF(105, 5, 91, 40));
    EXPECT_EQ(boxOf(*row, 3).right(), 296);
}

} // namespace
