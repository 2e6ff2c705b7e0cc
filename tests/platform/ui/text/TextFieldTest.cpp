/*
 * Tests how a TextField measures its lines, sizes itself, takes keys and repaints. The fixture
 * puts a field 150 wide with text of size 20 on the screen; it starts as a single line that takes
 * no typing, and the tests switch on one property after another to see what each changes.
 */
#include "platform/ui/text/TextField.h"

#include "tests/support/Screen.h"

namespace rig {
namespace {

class TextFieldTest : public testing::Test {
protected:
    TextFieldTest()
    {
        field->setDefaultTextFormat({.size = 20});
        field->setWidth(150);
        screen.show(make<UIComponent>())->addChild(field);
    }

    Screen screen;
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
};

TEST_F(TextFieldTest, MeasuresItsLinesEvenWhileHidden)
{
    field->setVisible(false);
    field->setText("one two three four five\nsix");
    // Taken while the line break is still ignored, so it is the height of exactly one line.
    const double lineHeight = field->textHeight();
    EXPECT_EQ(field->numLines(), 1);

    field->setMultiline(true);
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_GT(field->textWidth(), 150);

    // At 150 wide the first paragraph breaks in two, which with "six" gives 3 lines; at 400 it
    // fits again and 2 remain.
    field->setWordWrap(true);
    EXPECT_EQ(field->numLines(), 3);
    EXPECT_NEAR(field->textHeight(), 3 * lineHeight, 2);

    field->setWidth(400);
    EXPECT_EQ(field->numLines(), 2);
}

TEST_F(TextFieldTest, FollowsTheSizeOfItsText)
{
    field->setAutoSize(TextFieldAutoSize::Right);
    field->setText("short");
    EXPECT_EQ(field->size(), QSizeF(field->textWidth() + 4, field->textHeight() + 4));
    // The right edge stays where it was, at 0 + 150, so the field moves right as it shrinks to its
    // text.
    EXPECT_EQ(field->x() + field->width(), 150);

    field->setWordWrap(true);
    const QSizeF oneLine = field->size();
    field->setText("a b c d e f g h");
    // With word wrap the width is no longer fitted to the text, and only the height follows.
    EXPECT_EQ(field->width(), oneLine.width());
    EXPECT_GT(field->height(), oneLine.height());
}

TEST_F(TextFieldTest, TakesKeysOnlyAsInputAndLineBreaksOnlyAsMultiline)
{
    int commits = 0;
    field->addEventListener(TextField::VALUE_COMMIT, [&] { ++commits; });
    // Return carries its "\r" as a real key press does, so a field that wrongly took it would gain
    // a line break.
    const auto write = [&](const QString& word) {
        screen.key(Qt::Key_End, Qt::ControlModifier);
        screen.type(word);
        screen.key(Qt::Key_Return, {}, "\r");
    };
    field->setWordWrap(true);
    screen.tap(*field);
    write("a");
    field->setType(TextFieldType::Input);
    write("b");
    field->setMultiline(true);
    write("c");
    // "a" came before the field was an input, and the Return after "b" while it was a single line
    // in spite of its word wrap. Only "b", "c" and the last Return count.
    EXPECT_EQ(field->text(), "bc\n");

    field->setDisplayAsPassword(true);
    // Three characters but two bullets: the line break gets none.
    EXPECT_EQ(field->shownText(), "••");
    EXPECT_EQ(commits, 0);
    screen.tapAt({400, 400});
    EXPECT_EQ(commits, 1);
}

TEST_F(TextFieldTest, StillRepaintsAfterItHadNoWidth)
{
    field->setWidth(0);
    // Lets the width of 0 take effect; otherwise the next line would undo it before anything was
    // drawn.
    screen.settle();
    field->setWidth(150);
    field->setFilters(
        {std::make_shared<BlurFilter>()}); // keeps the picture until the editor reports a change
    screen.settle();
    const QImage empty = screen.image();

    field->setTextColor(0xFFFFFF);
    field->setText("text");
    screen.settle();
    EXPECT_NE(screen.image(), empty);
}

} // namespace
} // namespace rig
