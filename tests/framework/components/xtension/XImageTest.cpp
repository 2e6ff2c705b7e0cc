/*
 * Checks an image button that is shown at a height of 100 with an automatic width. The cases cover
 * its tint, its derived size, its visibility while that size is worked out, its glow and its
 * clicks. Each test gets a new screen and a new image from the fixture.
 */
#include "framework/components/xtension/XImageButton.h"
#include "tests/support/Pictures.h"
#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

struct XImageTest : testing::Test {
    // Has to stay declared before the image, whose initialiser already shows it on this screen.
    ThemedScreen screen;
    std::shared_ptr<XImageButton> image = screen.show(
        make<XImageButton>(with::source(bannerPicture()), with::height(100), with::autoWidth(true)));
};

TEST_F(XImageTest, TheTintIsAddedToEveryPixel)
{
    image->setColor(0x0040FF);
    screen.settle();
    // The tint has no red, so a multiplied tint would have removed the full red that is still
    // here.
    EXPECT_EQ(screen.pixel(10, 50), 0xFF40FFu);
    EXPECT_EQ(screen.pixel(300, 50), 0x0040FFu);

    screen.stage().setStyle("backgroundColor", 0x000000);
    image->setEnabled(false);
    screen.settle();
    // Disabled, the image is drawn at about half strength: 255 over black becomes 128.
    EXPECT_NEAR(qBlue(screen.pixel(300, 50)), 128, 2);
}

TEST_F(XImageTest, TheAutomaticSideFollowsTheOtherOnlyInTheLetterboxMode)
{
    EXPECT_EQ(image->width(), 400);
    // The picture is four times as wide as high, so 60 pixels of height give a width of 240.
    image->setPercentHeight(10);
    screen.settle();
    EXPECT_EQ(image->size(), QSizeF(240, 60));

    image->setAutoHeight(true);
    image->setHeight(AUTO);
    image->setPercentHeight({});
    // An explicit width ends the automatic width and now drives the height: 100 / 4 = 25.
    image->setWidth(100);
    EXPECT_FALSE(image->autoWidth());
    EXPECT_EQ(image->height(), 25);

    image->setScaleMode(ScaleMode::Stretch);
    // In letterbox mode this would give 200 / 4 = 50, but stretching leaves the height alone.
    image->setWidth(200);
    EXPECT_EQ(image->height(), 25);
}

TEST_F(XImageTest, ItIsHiddenWhileItsSizeIsDerivedAnewAndStaysSoIfItsOwnerHidesIt)
{
    image->reApplyAutoSize();
    EXPECT_FALSE(image->visible());
    EXPECT_FALSE(image->explicitWidth());
    screen.settle();
    EXPECT_TRUE(image->visible());
    EXPECT_EQ(image->explicitWidth(), 400);

    image->reApplyAutoSize();
    // The image is already hidden here, yet the call must be remembered, or settling would show it
    // again.
    image->setVisible(false);
    screen.settle();
    EXPECT_FALSE(image->visible());
}

TEST_F(XImageTest, AButtonGlowsWhilePressedInTheColourThatThePressBeganWith)
{
    screen.stage().setStyle("backgroundColor", 0x000000);
    // Three pixels below the image, which ends at y = 100, so that only the glow can colour it.
    const auto glow = [&] { return screen.pixel(200, 103); };
    image->setGlowColor(0x00FF00);
    screen.press({50, 50});
    image->setGlowColor(0x0000FF);
    screen.settle();
    EXPECT_GT(qGreen(glow()), 50);
    screen.release();
    EXPECT_EQ(glow(), 0u);
    screen.press({50, 50});
    EXPECT_GT(qBlue(glow()), 50);
}

TEST_F(XImageTest, AButtonThatDisablesItselfStillDeliversTheClick)
{
    int clicks = 0;
    image->setSigClickCallback([&](MouseEvent&) { ++clicks; });
    image->setDisableAfterClick(true);
    screen.tap(*image);
    screen.tap(*image);
    EXPECT_EQ(clicks, 1);

    // The second tap found the button disabled; it has to be enabled again for the keyboard to
    // click it.
    image->setEnabled(true);
    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(image->enabled());

    image->setEnabled(true);
    // Released outside the image, the press is no click, but the button disables itself all the
    // same.
    screen.drag({50, 50}, {50, 300});
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(image->enabled());
}

} // namespace
