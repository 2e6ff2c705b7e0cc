/*
 * Checks that check boxes, radio buttons and toggle switches change with the user's gestures, and
 * what they report. Selection and thumb are told apart: a switch is selected as soon as it is
 * tapped, while its thumb is still sliding.
 */
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "tests/support/Screen.h"

namespace rig {
namespace {

TEST(CheckBox, TellsOnlyOfTheUsersChanges)
{
    Screen screen;
    const auto box = screen.show(make<CheckBox>(with::label("Keep")));
    std::vector<bool> changes;
    box->addEventListener(Event::CHANGE, [&] { changes.push_back(box->selected()); });

    // Set by code, so not heard. The tap then turns it off and Space on again, which gives false
    // and true.
    box->setSelected(true);
    screen.tap("Keep");
    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Space);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST(RadioButton, ExcludesItsGroupOrElseItsSiblings)
{
    Screen screen;
    const auto group = std::make_shared<RadioButtonGroup>();
    // Passed to make like the with:: settings, to run on the new button.
    const auto grouped = [&](RadioButton& button) { button.setGroup(group); };
    int changes = 0;
    group->addEventListener(Event::CHANGE, [&] { ++changes; });
    screen.show(make<VGroup>().holding({
        make<RadioButton>(with::label("a")),
        make<RadioButton>(with::label("b")),
        make<RadioButton>(with::label("c"), grouped),
        make<Group>().holding({make<RadioButton>(with::label("d"), with::selected(true), grouped)}),
    }));

    for (const char* label : {"a", "b", "c", "c"})
        screen.tap(label);
    QString selected;
    for (const auto* button : screen.all<RadioButton>())
        selected += button->selected() ? button->label() : "";
    // a and b have no group and exclude each other as siblings. c is their sibling too, but
    // belongs to the group, so choosing it leaves b alone and clears d, which has another parent.
    EXPECT_EQ(selected, "bc");
    EXPECT_EQ(group->selection()->label(), "c");
    // The second tap on c changes nothing and is not told.
    EXPECT_EQ(changes, 1);
}

TEST(ToggleSwitch, SlidesAfterATapAndSettlesOnTheNearerSideAfterADrag)
{
    Screen screen;
    const auto toggle = screen.show(make<ToggleSwitch>(with::width(240)));
    screen.press({20, 30});
    screen.release();
    // Long enough for the slide to have begun, too short for it to be over.
    advance(40ms);
    EXPECT_TRUE(toggle->selected());
    EXPECT_THAT(toggle->thumbPosition(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    screen.settle();

    // 50 to the left keeps the thumb nearer the right side, so it goes back there. The next drag,
    // by 160, takes it past the middle.
    screen.drag({220, 30}, {170, 30});
    screen.settle();
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(toggle->thumbPosition(), 1);

    screen.drag({220, 30}, {60, 90});
    screen.settle();
    EXPECT_FALSE(toggle->selected());
    EXPECT_EQ(toggle->thumbPosition(), 0);
}

TEST(ToggleSwitch, DisabledInMidDragItReturnsToItsSide)
{
    Screen screen;
    const auto toggle = screen.show(make<ToggleSwitch>(with::width(240)));
    screen.press({20, 30});
    screen.moveTo({200, 30});
    // The thumb is near the other side by now. Disabling gives up the drag, so the release must
    // not select.
    toggle->setEnabled(false);
    screen.release();
    screen.settle();
    EXPECT_FALSE(toggle->selected());
    EXPECT_EQ(toggle->thumbPosition(), 0);
}

} // namespace
} // namespace rig
