/*
 * Puts one button on a test screen, works it with mouse, keys and pointer capture, and compares
 * the state of its skin and the number of clicks heard. The fixture shows the button and then
 * listens to it, so each test starts from no clicks.
 */
#include "platform/ui/controls/Button.h"

#include "tests/support/Screen.h"

namespace rig {
namespace {

struct ButtonTest : testing::Test {
    ButtonTest()
    {
        button->addEventListener(MouseEvent::CLICK, [this] { ++clicks; });
    }
    std::string_view state() const { return button->skin()->currentState(); }

    // Stands before the button, whose initializer shows it on this screen.
    Screen screen;
    std::shared_ptr<Button> button = screen.show(make<Button>(with::label("Go")));
    int clicks = 0;
};

TEST_F(ButtonTest, ShowsEvenTheQuickestTap)
{
    screen.press(screen.find("Go").stageBounds().center());
    screen.release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(state(), "down");
    advance(200ms);
    EXPECT_EQ(state(), "over");
}

TEST_F(ButtonTest, APressThatLeavesOrBecomesAScrollIsNoClick)
{
    screen.press({10, 10});
    screen.moveTo({300, 300});
    EXPECT_EQ(state(), "up");
    screen.moveTo({10, 10});
    EXPECT_EQ(state(), "down");

    // Press and release are both inside the button here, but the stage has captured the pointer in
    // between, so no click may follow.
    screen.stage().pointer().capture(&screen.stage());
    screen.release();
    EXPECT_EQ(state(), "up");
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, SpaceAndEnterPressItUnlessItIsDisabled)
{
    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Space);
    screen.key(Qt::Key_Return);
    EXPECT_EQ(clicks, 2);

    button->setEnabled(false);
    screen.key(Qt::Key_Space);
    screen.tap(*button);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(state(), "disabled");
}

} // namespace
} // namespace rig
