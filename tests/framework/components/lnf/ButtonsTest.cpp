/*
 * Puts buttons on a themed test screen and reads pixels, bounds, skin states and filters back, to
 * check that configuration, styles and presses reach what is drawn. Some values are set before the
 * button is shown and others after it. When a visible button's properties or styles change, the
 * tests call `settle` before they look at the result. Colours that depend on the theme are sampled
 * or computed, not written out as numbers.
 */
#include "framework/components/lnf/LnFXImageButton.h"
#include "framework/components/lnf/LnFXLabel.h"
#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/components/lnf/LnFXTextButton.h"
#include "framework/components/lnf/configuration/LnFGUIConfigurationManager.h"
#include "framework/components/lnf/skins/LnFXButtonSkin.h"
#include "framework/logic/basics/ColorUtils.h"
#include "tests/support/Pictures.h"
#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

TEST(LnFXTextButton, ItsConfigurationReachesWhatItDraws)
{
    ThemedScreen screen;
    // A white stage differs from both button colours, so a pixel outside the rounded corner can be
    // told from border and background.
    screen.stage().setStyle("backgroundColor", 0xFFFFFF);
    const auto button = make<LnFXTextButton>(with::label("OK"), with::width(200));
    button->setBorderColor(0x00FF00);
    button->setBackgroundColor(0xC80000);
    button->setTopLeftRadiusDP(20);
    // The setter stores the colour in the button's configuration and leaves the style of the same
    // name unset.
    EXPECT_TRUE(button->getStyle("backgroundColor").isNull());
    screen.show(button);
    EXPECT_EQ(button->height(), 48);
    EXPECT_EQ(screen.pixel(20, 24), 0xC80000u);
    EXPECT_EQ(screen.pixel(198, 1), 0x00FF00u);
    // Only the top left corner is rounded. With one pixel per dp its arc has its centre at (20,
    // 20) and radius 20; (1, 1) is about 27 away from there, so the stage shows through.
    EXPECT_EQ(screen.pixel(1, 1), 0xFFFFFFu);

    button->setShowBorder(false);
    screen.settle();
    // Without the border the background reaches the edge, so the pixel that was green now has the
    // fill colour.
    EXPECT_EQ(screen.pixel(198, 1), 0xC80000u);
}

TEST(LnFXTextButton, GrowsWithItsWrappedLabelUpToThreeLines)
{
    ThemedScreen screen;
    const auto button =
        screen.show(make<LnFXTextButton>(with::label(QString("word ").repeated(30)), with::width(150)));
    const auto* label = button->skinPart<Label>("labelDisplay");
    // 150 characters cannot fit into three lines of this width, so the label stops growing at the
    // limit and cuts the rest.
    EXPECT_EQ(label->numLines(), 3);
    EXPECT_TRUE(label->isTruncated());
    EXPECT_TRUE(button->stageBounds().contains(label->stageBounds()));
}

TEST(LnFXTextButton, TakenAwayWhilePressedItReturnsReleased)
{
    ThemedScreen screen;
    const auto button = screen.show(make<LnFXTextButton>(with::label("OK"), with::width(200)));
    const Rgb released = screen.pixel(20, 24);
    screen.press({20, 24});
    EXPECT_NE(screen.pixel(20, 24), released);

    // The button leaves the screen with the press still held, so no release reaches it; it has to
    // drop the pressed state by itself.
    button->removeFromParent();
    screen.show(button);
    EXPECT_EQ(button->skin()->currentState(), "up");
    EXPECT_EQ(screen.pixel(20, 24), released);

    // The counterpart: returning to the screen must not reset every button to "up", since a
    // disabled one has to stay disabled.
    button->setEnabled(false);
    screen.settle();
    button->removeFromParent();
    screen.show(button);
    EXPECT_EQ(button->skin()->currentState(), "disabled");
}

TEST(LnFXImageButton, TakesTapsWithinAFingersWidth)
{
    ThemedScreen screen;
    const auto button = screen.show(make<LnFXImageButton>(with::source(bannerPicture()), with::x(100),
                                                          with::y(100), with::width(20), with::height(20)));
    int clicks = 0;
    button->setSigClickCallback([&](MouseEvent&) { ++clicks; });
    // The button covers 100 to 120 both ways. This tap is 12 outside on both axes and counts; the
    // next is 16 to the left and does not. That fits a touch area of 48 around the centre, from 86
    // to 134.
    screen.tapAt({88, 132});
    screen.tapAt({84, 110});
    EXPECT_EQ(clicks, 1);
}

TEST(LnFXButtonSkin, TurnsTheButtonsStylesIntoItsParts)
{
    ThemedScreen screen;
    const auto button = make<XButton>(with::style("icon", bannerPicture()), with::style("fontSize", 30),
                                      with::style("showGlow", true), with::width(200), with::height(60));
    button->setSkinClass<LnFXButtonSkin>();
    screen.show(button);
    auto& skin = dynamic_cast<LnFXButtonSkin&>(*button->skin());
    // These two styles change after the skin is on screen, whereas the icon, font size and glow
    // were there before it was built; both ways have to work.
    button->setStyle("iconColor", 0x00FF00);
    button->setStyle("backgroundColor", 0x0000FF);
    screen.settle();
    EXPECT_EQ(screen.pixel(100, 30), 0x00FF00u);
    EXPECT_EQ(screen.pixel(20, 30), 0x0000FFu);

    EXPECT_EQ(skin.labelDisplay().getStyle("fontSize"), 30);
    // Asserted, not just expected, because the next check reads the first filter and would go out
    // of range on an empty list.
    ASSERT_EQ(skin.labelDisplay().filters().size(), 1u);
    // The glow has the inverse of the text colour: for a text colour of 0x102030 it would be
    // 0xEFDFCF.
    EXPECT_EQ(dynamic_cast<GlowFilter&>(*skin.labelDisplay().filters()[0]).parameters().color,
              0xFFFFFF - ColorProvider::getColor(BasicsColorTheme::BUTTON_TEXT_COLOR));

    button->setStyle("icon", nullptr);
    button->setStyle("showGlow", false);
    screen.settle();
    // With the icon gone, the centre shows the background that it covered.
    EXPECT_EQ(screen.pixel(100, 30), 0x0000FFu);
    EXPECT_THAT(skin.labelDisplay().filters(), IsEmpty());

    screen.press({100, 30});
    EXPECT_NE(screen.pixel(100, 30), 0x0000FFu);
}

TEST(LnFXButtonSkin, WithoutAColourItHasThatOfTheRegisteredRectangle)
{
    ThemedScreen screen;
    const auto setup = std::make_shared<AbstractGUICfg>();
    setup->setValueFor(LnFXSimpleRect::CFG_KEY_BACKGROUND_COLOR, 0xC80000);
    // Registered for the rectangle class, not for the button: the skin draws its background with
    // such a rectangle and so takes over the colour.
    LnFGUIConfigurationManager::instance().setConfigurationForClass(typeOf<LnFXSimpleRect>(), setup);
    const auto button = make<XButton>(with::width(200), with::height(60));
    button->setSkinClass<LnFXButtonSkin>();
    screen.show(button);
    EXPECT_EQ(screen.pixel(20, 30), 0xC80000u);

    // What the registry holds now reaches new rectangles, not those shown already, whatever state they enter;
    // a press shades the colour that the rectangle has.
    const auto rebuilt = std::make_shared<AbstractGUICfg>();
    rebuilt->setValueFor(LnFXSimpleRect::CFG_KEY_BACKGROUND_COLOR, 0x0000C8);
    LnFGUIConfigurationManager::instance().setConfigurationForClass(typeOf<LnFXSimpleRect>(), rebuilt);
    screen.press({20, 30});
    EXPECT_EQ(screen.pixel(20, 30), ColorUtils::darkenColor(0xC80000, 25));
    screen.release();
    advance(200ms);
    screen.settle();
    // After the release the pointer still rests on the button, which keeps a weaker shade, 7
    // instead of 25, until the pointer moves away.
    EXPECT_EQ(screen.pixel(20, 30), ColorUtils::darkenColor(0xC80000, 7));
    screen.moveTo({300, 300});
    screen.settle();
    EXPECT_EQ(screen.pixel(20, 30), 0xC80000u);
}

} // namespace
