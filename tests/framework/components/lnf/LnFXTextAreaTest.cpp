/*
 * Checks the text area and its single-line relative at double scale: wrapping, editing, which of
 * the values set in code survive the configuration, and the release of the inner text field.
 */
#include "framework/components/lnf/LnFXTextField.h"
#include "framework/components/lnf/configuration/LnFGUIConfigurationManager.h"
#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

class LnFXTextAreaTest : public testing::Test {
protected:
    // The screen member is built before this body runs, so the defaults are rebuilt with the
    // screen already in place.
    LnFXTextAreaTest() { LnFGUIConfigurationManager::instance().reInitDefaultConfigurations(); }

    ThemedScreen screen{SCALE_2};
};

TEST_F(LnFXTextAreaTest, AnAreaWrapsAndAFieldDoesNot)
{
    const auto text = with::text("Far too long for so little room");
    const auto area = screen.show(make<LnFXTextArea>(with::width(200), text));
    const auto field = screen.show(make<LnFXTextField>(with::width(200), text));
    EXPECT_GT(area->numLines(), 1);
    EXPECT_EQ(field->numLines(), 1);
    EXPECT_EQ(field->textField()->stageBounds(), field->stageBounds().adjusted(10, 6, -10, -6));
    EXPECT_TRUE(field->editable());
}

TEST_F(LnFXTextAreaTest, KeepsRoutedSettingsAndLosesTheBorderWeightToItsConfiguration)
{
    const auto area = make<LnFXTextArea>(with::width(200), with::showBorder(true), with::enabled(false));
    area->setContentBackgroundColor(0x00FF00);
    area->setBorderWeight(20);
    screen.show(area);
    EXPECT_FALSE(area->editable());

    area->setEnabled(true);
    screen.settle();
    EXPECT_TRUE(area->editable());
    // The border ends at x = 3 and the content starts at 4, so the configured weight has replaced
    // the 20 set above.
    EXPECT_EQ(screen.pixel(3, 20), BasicsColorTheme::BLUE);
    EXPECT_EQ(screen.pixel(4, 20), 0x00FF00);
}

TEST_F(LnFXTextAreaTest, DestroysItsFieldsContainerWhenItIsDeinitialised)
{
    const auto area = screen.show(make<LnFXTextArea>());
    EXPECT_FALSE(area->autoDestroy());
    area->setAutoDestroy(true);
    EXPECT_TRUE(area->autoDestroy());

    EXPECT_TRUE(area->doDeinitialize());
    EXPECT_FALSE(area->textField()->stage());
    // A second call finds nothing left to undo and reports false.
    EXPECT_FALSE(area->doDeinitialize());
}

} // namespace
