/*
 * Shows a check box, a radio button and a toggle switch and checks their colours, truncation,
 * notices and size. Colours are read from the drawn picture, either at one exact pixel or by a
 * search of its upper left part, so the tests depend on where the controls are drawn.
 */
#include "framework/components/lnf/LnFXCheckBox.h"
#include "framework/components/lnf/LnFXLabel.h"
#include "framework/components/lnf/LnFXRadioButton.h"
#include "framework/components/lnf/LnFXToggleSwitch.h"
#include "framework/components/lnf/configuration/setups/LnFXToggleSwitchCfg.h"
#include "framework/components/lnf/skins/LnFRadioButtonSkin.h"
#include "platform/ui/controls/Label.h"
#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

const QString LONG_LABEL = "Far too long for so little room";

// Searches the first 80 rows and 200 columns, which the image must cover, and ignores alpha. Only
// an exact match counts, so the blended pixels of a smooth edge do not.
bool showsColor(const Screen& screen, Rgb color)
{
    const QImage image = screen.image();
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 200; ++x) {
            if ((image.pixel(x, y) & RGB_MASK) == color)
                return true;
        }
    }
    return false;
}

TEST(LnFXCheckBox, ShowsItsMarkInTheConfiguredColourWhileSelected)
{
    ThemedScreen screen;
    const auto box = screen.show(make<LnFXCheckBox>(with::label("Keep")));
    box->setGUIConfigurationValue(LnFXCheckBox::CFG_KEY_CHECK_COLOR, 0xFF00FF);
    screen.settle();
    EXPECT_EQ(box->height(), 48);
    EXPECT_FALSE(showsColor(screen, 0xFF00FF));
    screen.tap("Keep");
    EXPECT_TRUE(showsColor(screen, 0xFF00FF));
}

TEST(LnFXCheckBox, AnnouncesTruncationBeforeItStoresItAndOnlyUntilItLeavesTheStage)
{
    ThemedScreen screen;
    const auto box = make<LnFXCheckBox>(with::label(LONG_LABEL), with::width(150));
    std::vector<bool> stored;
    // The listener runs before the new state is stored, so it records false although the label is
    // cut. The shorter label, set while the box is off the stage, adds no second entry.
    box->addEventListener(XCheckBox::TRUNCATION_CHANGED, [&] { stored.push_back(box->truncated()); });
    screen.show(box);
    EXPECT_TRUE(box->truncated());

    box->removeFromParent();
    box->setLabel("Short");
    screen.show(box);
    EXPECT_THAT(stored, ElementsAre(false));
}

TEST(LnFXRadioButton, DrawsARingAroundADiscThatShowsTheSelection)
{
    ThemedScreen screen;
    const auto button = make<LnFXRadioButton>(with::label(LONG_LABEL), with::width(150));
    button->setBgrColor(0x0000FF);
    button->setBorderColor(0x00FF00);
    button->setSelectionColor(0xFF00FF);
    screen.show(button);
    EXPECT_EQ(button->getStyle("isTruncated"), true);
    EXPECT_EQ(screen.pixel(16, 24), 0x0000FFu);
    EXPECT_EQ(screen.pixel(6, 24), 0x00FF00u);

    button->setSelected(true);
    // Without the ring the selection colour reaches x = 6, where the border was drawn before.
    button->setBorderWeightDP(0);
    screen.settle();
    EXPECT_EQ(screen.pixel(6, 24), 0xFF00FFu);

    auto& skin = dynamic_cast<LnFRadioButtonSkin&>(*button->skin());
    EXPECT_EQ(skin.part("label"), &skin.label());
    button->setLabel("Short");
    screen.settle();
    EXPECT_EQ(skin.label().text(), "Short");
    EXPECT_TRUE(screen.shows("Short"));
}

TEST(LnFXToggleSwitch, ItsSkinHearsOnceOfAConfigurationAndThenOfEachStyle)
{
    ThemedScreen screen;
    const auto toggle = make<LnFXToggleSwitch>(with::selected(true));
    int notices = 0;
    toggle->addEventListener(LnFToggleSwitchSkin::STYLE_CHANGE_EVENT_TYPE, [&] { ++notices; });
    // The value given at creation is not applied yet; showing the switch applies it.
    EXPECT_FALSE(toggle->selected());
    screen.show(toggle);
    EXPECT_TRUE(toggle->selected());
    // The first configuration gives one notice as a whole; the accent colour and the new
    // configuration below add one each, which makes three.
    EXPECT_EQ(notices, 1);

    toggle->setAccentColor(0xFF00FF);
    screen.settle();
    EXPECT_TRUE(showsColor(screen, 0xFF00FF));
    EXPECT_EQ(notices, 2);

    toggle->setGuiConfiguration(std::make_shared<LnFXToggleSwitchCfg>());
    EXPECT_FALSE(toggle->selected());
    EXPECT_EQ(notices, 3);

    toggle->doDeinitialize();
    // After deinitialising, the skin no longer hears of style changes, so the count stays at 3.
    toggle->setStyle("accentColor", 0);
    EXPECT_EQ(notices, 3);
}

TEST(LnFXToggleSwitch, IsAsWideAsItsThumbAndItsLongerText)
{
    ThemedScreen screen;
    const auto toggle = screen.show(make<LnFXToggleSwitch>());
    const auto& skin = dynamic_cast<ToggleSwitchSkin&>(*toggle->skin());
    toggle->setThumbWidthDP(30);
    toggle->setAdditionalWidthDP(100);
    toggle->setSelectedLabelBold(true);
    // Fixed widths keep fonts out of the result: the 98 holds the longer text at 52, the thumb at
    // 30 and 16 more, while the shorter text at 40 has no effect.
    skin.selectedLabelDisplay().setWidth(40);
    skin.unselectedLabelDisplay().setWidth(52);
    screen.settle();
    EXPECT_EQ(toggle->size(), QSizeF(98, 48));
    EXPECT_EQ(skin.selectedLabelDisplay().getStyle("fontWeight"), FontWeight::Bold);
}

} // namespace
