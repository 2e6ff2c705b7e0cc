/*
 * Taps the title of a drop-down container to open and close it, and compares its height with the
 * closed height measured first.
 */
#include "framework/components/lnf/LnFXDropDownContainer.h"

#include "framework/components/xtension/XLabel.h"
#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

TEST(LnFXDropDownContainer, ItsTitleOpensAndClosesTheContent)
{
    ThemedScreen screen;
    const auto container =
        make<LnFXDropDownContainer>(with::fillWidth).holding({make<XLabel>(with::text("Inside"))});
    container->setTitle("Title");
    screen.show(container);
    const double closed = container->height();
    EXPECT_EQ(closed, container->button().height());

    screen.tap("Title");
    // A tap on the content itself must not close it; a second tap on the title does.
    screen.tap("Inside");
    EXPECT_TRUE(container->showContent());
    EXPECT_GT(container->height(), closed);

    screen.tap("Title");
    EXPECT_FALSE(screen.shows("Inside"));
    EXPECT_EQ(container->height(), closed);
}

} // namespace
