/*
 * Tests the caret and the input method of a TextField by comparing pictures of the screen, once
 * for a single line and once for a wrapped document. Each test calls open() first, which builds a
 * new screen and field and keeps a picture of it without a caret. The caret changes between shown
 * and hidden each 500 ms of the test's clock, so a test advances by that much to get a picture
 * with or without it. Window activation is left to the real window system, which is why those
 * steps wait and then deliver queued events.
 */
#include "platform/runtime/system/Device.h"
#include "platform/ui/display/StageView.h"
#include "platform/ui/text/TextField.h"
#include "tests/support/Screen.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QWidget>

namespace rig {
namespace {

// The name becomes the ending of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct Editor {
    const char* name;
    bool multiline;
};

/// One field of each kind, with a line of text in it, on a white ground.
class TextEditorTest : public testing::TestWithParam<Editor> {
protected:
    // May be called again within a test. The old screen goes first, then the device changes, and
    // only then are the new screen and the sizes in density pixels made, since they depend on the
    // device.
    void open(const char* device = "540x960@240")
    {
        screen.reset();
        EXPECT_TRUE(Device::current().setScreen(device));
        screen = std::make_unique<Screen>();
        field = std::make_shared<TextField>();
        screen->resize(Device::current().screenSize);
        field->setDefaultTextFormat({.size = densityPixels(16)});
        field->setType(TextFieldType::Input);
        field->setMultiline(GetParam().multiline);
        field->setWordWrap(GetParam().multiline);
        field->setText("abcdef");
        field->setActualSize({densityPixels(300), densityPixels(GetParam().multiline ? 100 : 40)});
        field->setX(densityPixels(10));
        field->setY(densityPixels(10));
        screen->show(make<VGroup>(with::fill, with::style("backgroundColor", 0xFFFFFF)))->addChild(field);
        resting = screen->image();
    }

    // Compares whole pictures, so the answer speaks of the caret only while the text and the
    // selection are as open() left them.
    bool showsCaret() const { return screen->image() != resting; }
    /// The columns in which the two pictures differ.
    static std::pair<int, int> columnsBetween(const QImage& one, const QImage& other)
    {
        // QRect::right() is the last changed column itself, so a change one column wide gives the
        // same number twice.
        const QRect changed = differences(one, other).boundingRect();
        return {changed.left(), changed.right()};
    }
    // Asks the focus object with the same query event that Qt's platform input code sends;
    // sendEvent() returns once the answer is in the event.
    static bool inputMethodEnabled()
    {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
        return query.value(Qt::ImEnabled).toBool();
    }

    std::unique_ptr<Screen> screen;
    std::shared_ptr<TextField> field;
    /// Without the focus, and so without a caret.
    QImage resting;
};

TEST_P(TextEditorTest, TakesTheFocusAndItsCaretBackWhenTheWindowIsActivatedAgain)
{
    open();
    screen->tap(*field);
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    // Activation comes from the window system in its own time, so the test has to wait for it;
    // advance() would not bring it about.
    ASSERT_TRUE(waitUntil([&] { return other.isActiveWindow(); }));
    deliverQueued();
    EXPECT_TRUE(screen->showsAFreshPaint()) << "the caret is gone from the window too";
    advance(1200ms); // the blink comes round while the window is away

    screen->view().activateWindow();
    ASSERT_TRUE(waitUntil([&] { return screen->view().isActiveWindow(); }));
    deliverQueued();
    // The caret must be there at once, whatever phase the blink had reached while the window was
    // away.
    EXPECT_TRUE(showsCaret());
    EXPECT_TRUE(inputMethodEnabled());
    advance(500ms);
    EXPECT_FALSE(showsCaret()) << "it blinks";
    screen->type("g");
    EXPECT_TRUE(showsCaret());
    EXPECT_EQ(field->text(), "abcdefg");
}

TEST_P(TextEditorTest, ShowsTheCaretAtOnceAfterAClick)
{
    open();
    screen->tap(*field);
    advance(500ms);
    // An assertion that ends the test, because a caret that was still on would make the check
    // after the click prove nothing.
    ASSERT_FALSE(showsCaret());
    screen->tapAt(field->stageBounds().topLeft() + QPointF(densityPixels(20), densityPixels(12)));
    EXPECT_TRUE(showsCaret());
}

TEST_P(TextEditorTest, PutsTheCaretAfterTheTextBeingComposed)
{
    using Attributes = QList<QInputMethodEvent::Attribute>;
    for (const auto& [attributes, which] :
         {std::pair(Attributes{}, "where the input method does not say"),
          std::pair(Attributes{{QInputMethodEvent::Cursor, 1, 1}}, "where the input method says")}) {
        SCOPED_TRACE(which);
        open();
        screen->tap(*field);
        screen->key(Qt::Key_End, Qt::ControlModifier);
        // Reaches the hidden phase, so that the first picture holds no caret.
        advance(500ms);
        const QImage before = screen->image();

        screen->compose("¨", {}, attributes);
        const QImage withCaret = screen->image();
        advance(500ms);
        const QImage composed = screen->image();
        // Both pictures lack the caret, so they differ by the composed character alone; the next
        // pair has the same text and differs by the caret alone. The caret must begin to the right
        // of the last column of ink.
        const auto [inkLeft, inkRight] = columnsBetween(before, composed);
        const auto [caretLeft, caretRight] = columnsBetween(withCaret, composed);
        EXPECT_LT(inkLeft, inkRight);
        EXPECT_GT(caretLeft, inkRight);
    }
}

TEST_P(TextEditorTest, LeavesNothingOfTheCaretWhereItWasAtAHighDensity)
{
    open("1440x2560@1000");
    screen->tap(*field);
    screen->key(Qt::Key_End, Qt::ControlModifier);
    // Moves the caret by single steps, by a selection and by a jump, so that it has to be wiped
    // from many places. Home and Right leave it after the "a", which is where the composed
    // character is committed.
    for (const auto& [key, modifiers] : {std::pair(Qt::Key_Left, Qt::NoModifier),
                                         {Qt::Key_Left, Qt::NoModifier},
                                         {Qt::Key_Left, Qt::ShiftModifier},
                                         {Qt::Key_Right, Qt::NoModifier},
                                         {Qt::Key_Home, Qt::NoModifier},
                                         {Qt::Key_Right, Qt::NoModifier}})
        screen->key(key, modifiers);
    screen->compose("¨");
    screen->compose({}, "ä");
    advance(500ms);
    deliverQueued(); // the blink's repaint
    // Compares with a complete repaint, so a strip of caret left behind by a partial one shows up.
    EXPECT_TRUE(screen->showsAFreshPaint());
    EXPECT_EQ(field->text(), "aäbcdef");
}

INSTANTIATE_TEST_SUITE_P(TextEditors, TextEditorTest,
                         testing::Values(Editor{"Line", false}, Editor{"Document", true}),
                         [](const testing::TestParamInfo<Editor>& editor) { return editor.param.name; });

} // namespace
} // namespace rig
