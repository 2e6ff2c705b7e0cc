/*
 * Checks how configured values end up in a tile button, a border container and two kinds of
 * background rect, by reading back styles, properties and single pixels.
 */
#include "framework/components/lnf/LnFXTileButton.h"

#include "framework/components/lnf/LnFXBackgroundRect.h"
#include "framework/components/lnf/LnFXBorderContainer.h"
#include "framework/components/lnf/LnFXGradientBackgroundRect.h"
#include "framework/components/xtension/XSimpleRect.h"
#include "framework/configuration/ResourceAccess.h"
#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

TEST(LnFXTileButton, ShowsItsOwnPartsAndConfiguresTheirFrame)
{
    ThemedScreen screen(SCALE_2);
    const auto tile = make<LnFXTileButton>(with::label("Photos"), with::width(300), with::height(300))
                          .holding({make<XLabel>(with::text("Dropped"))});
    // The source waits for initialisation, so the getter is still empty here and the image has it
    // only after the tile is shown.
    tile->setImageSource(ResourceAccess::IMAGE_MISSING);
    EXPECT_FALSE(tile->imageSource());
    screen.show(tile);

    EXPECT_THAT(screen.texts(), Contains("Photos"));
    EXPECT_FALSE(screen.shows("Dropped"));
    EXPECT_TRUE(tile->image().isShowing());
    EXPECT_EQ(tile->image().source(), ResourceAccess::IMAGE_MISSING);
    EXPECT_EQ(tile->imageBorder().getStyle("borderWeight"), 2);
    EXPECT_EQ(tile->imageBorder().getStyle("borderColor"), BasicsColorTheme::WHITE);
    EXPECT_EQ(tile->backgroundRect().borderWeightDP(), 2u) << "from its own class's setup";
}

TEST(LnFXBorderContainer, KeysBecomeStyles)
{
    ThemedScreen screen(SCALE_1_5);
    const auto frame = screen.show(make<LnFXBorderContainer>(with::fill));
    // At a scale of 1.5 these 4 DP become a corner radius of 6.
    frame->setCornerRadiusDP(4);
    frame->setBorderVisible(false);
    frame->setBackgroundColor(0x00FF00);
    screen.settle();
    EXPECT_EQ(frame->getStyle("borderWeight"), 3);
    EXPECT_EQ(frame->getStyle("cornerRadius"), 6);
    // x = 1 lies within the border weight of 3, so finding the background colour here proves that
    // the hidden border is not drawn.
    EXPECT_EQ(screen.pixel(1, 100), 0x00FF00u);
}

TEST(LnFXGradientBackgroundRect, AConfiguredAlphaShowsOnceTheColoursAreAppliedAgain)
{
    ThemedScreen screen;
    const auto rect = screen.show(make<LnFXGradientBackgroundRect>(with::bgrAlpha(0.5)));
    EXPECT_EQ(rect->bgrGradientColors().at(0).alpha, 1);
    // Has to come before initialising again, which then applies the configuration once more, so
    // that the 0.5 reaches the colours.
    rect->doDeinitialize();
    EXPECT_TRUE(rect->doReinitialize());
    EXPECT_EQ(rect->bgrGradientColors().at(0).alpha, 0.5);
    EXPECT_THROW(rect->setGUIConfigurationValue("BACKGROUND_GRADIENT_COLOR", ValueList{"red"}), TypeError);
}

TEST(LnFXBackgroundRect, DrawsItsSetupAndItsOwnValues)
{
    ThemedScreen screen;
    screen.show(make<LnFXBackgroundRect>(with::fill, with::borderWeightDP(6), with::borderColor(0xFF0000)));
    EXPECT_EQ(screen.pixel(2, 100), 0xFF0000u);
    // No background colour was given, so this one comes from the class's own setup.
    EXPECT_EQ(screen.pixel(100, 100), BasicsColorTheme::GREY);
}

} // namespace
