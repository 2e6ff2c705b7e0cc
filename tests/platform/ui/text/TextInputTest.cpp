/*
 * Tests a TextInput as a user meets it: through taps, keys, the clipboard, an input method and the
 * soft keyboard. The fixture shows a form with a name and a password field and records the name's
 * text at each CHANGE event, so the list shows both what was announced and what was not. Questions
 * to the input method go to the object that has Qt's focus, so their answers depend on which field
 * was tapped before. The clipboard is the application's own and outlives a test, so a test fills
 * it before relying on it.
 */
#include "platform/ui/text/TextInput.h"

#include "platform/runtime/time/Frames.h"
#include "platform/ui/containers/Scroller.h"
#include "platform/ui/text/SoftKeyboard.h"
#include "tests/support/Screen.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QWidget>

namespace rig {
namespace {

class TextInputTest : public testing::Test {
protected:
    TextInputTest()
    {
        form = screen.show(
            make<VGroup>(with::fill, with::padding(20), with::gap(20),
                         with::style("backgroundColor", 0xE8EEF2))
                .holding({
                    make<TextInput>(into(name), with::fillWidth, with::prompt("Name")),
                    make<TextInput>(into(password), with::fillWidth, with::displayAsPassword(true)),
                }));
        name->addEventListener(Event::CHANGE, [this] { changes << name->text(); });
    }

    void shortcut(int key) { screen.key(key, Qt::ControlModifier); }
    void compose(const QString& preEdit, const QString& commit = {})
    {
        screen.compose(preEdit, commit);
        screen.settle();
    }
    QVariant ask(Qt::InputMethodQuery query) const
    {
        QInputMethodQueryEvent event(query);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
        return event.value(query);
    }
    // A point x pixels from the input's left edge, at half its height, wherever scrolling has put
    // it.
    QPointF in(const TextInput& input, double x) const
    {
        return {input.stageBounds().left() + x, input.stageBounds().center().y()};
    }

    Screen screen;
    std::shared_ptr<VGroup> form;
    std::shared_ptr<TextInput> name;
    std::shared_ptr<TextInput> password;
    QStringList changes;
    QClipboard& clipboard = *QGuiApplication::clipboard();
};

TEST_F(TextInputTest, TakesATapInItsCornerAndAnnouncesOnlyTheUsersEdits)
{
    int enters = 0;
    name->addEventListener(TextInput::ENTER, [&] { ++enters; });
    EXPECT_TRUE(screen.shows("Name"));
    // No field has the focus yet, so these keys must go nowhere.
    screen.type("lost");
    name->setText("A");

    screen.tapAt(name->stageBounds().bottomRight() - QPointF(2, 2));
    screen.type("da");
    screen.key(Qt::Key_Left);
    screen.key(Qt::Key_Backspace);
    screen.key(Qt::Key_Return);

    // setText("A") announces nothing. Typing gives "Ad" and "Ada"; Left puts the caret before the
    // last letter, so Backspace takes the "d". Return announces ENTER but no change.
    EXPECT_THAT(changes, ElementsAre("Ad", "Ada", "Aa"));
    // The prompt is gone too, since the field is no longer empty.
    EXPECT_THAT(screen.texts(), ElementsAre("Aa"));
    EXPECT_EQ(enters, 1);
}

TEST_F(TextInputTest, CutsPastesAndUndoes)
{
    name->setText("Ada");
    screen.key(Qt::Key_Tab); // selects all
    shortcut(Qt::Key_X);
    EXPECT_EQ(clipboard.text(), "Ada");
    shortcut(Qt::Key_Z);
    screen.key(Qt::Key_End);
    clipboard.setText(" King\r\n");
    // The pasted line break is dropped, as the field has one line, and the paste is announced
    // once, not letter by letter.
    shortcut(Qt::Key_V);
    EXPECT_THAT(changes, ElementsAre("", "Ada", "Ada King"));
}

TEST_F(TextInputTest, LimitsOnlyWhatTheUserAdds)
{
    // The limit binds typing, not setText(). With 5 characters the "6" is refused; Backspace
    // leaves 4, still over 3, so the "7" is refused as well. From empty, "abcd" stops at "abc".
    name->setMaxChars(3);
    name->setText("12345");
    name->setFocus();
    screen.type("6");
    EXPECT_TRUE(screen.shows("12345"));
    screen.key(Qt::Key_Backspace);
    screen.type("7");
    EXPECT_EQ(name->text(), "1234");
    name->setText("");
    screen.type("abcd");
    EXPECT_EQ(name->text(), "abc");
}

TEST_F(TextInputTest, NeverGivesAPasswordAway)
{
    // A known text, so that a copy of the password would be noticed.
    clipboard.setText("before");
    screen.tap(*password);
    screen.type("s3cret");
    // Selects the text, then tries both copy shortcuts, Ctrl+C and Ctrl+Insert.
    for (const int key : {Qt::Key_A, Qt::Key_C, Qt::Key_Insert})
        shortcut(key);

    EXPECT_EQ(password->text(), "s3cret");
    EXPECT_THAT(screen.texts(), ElementsAre("Name", "••••••"));
    EXPECT_TRUE(ask(Qt::ImHints).toInt() & Qt::ImhSensitiveData);
    shortcut(Qt::Key_X);
    EXPECT_EQ(clipboard.text(), "before");
}

TEST_F(TextInputTest, ShowsAnInputMethodsDraftAndTakesItsResult)
{
    name->setSoftKeyboardType(SoftKeyboardType::Email);
    name->setText("a");
    EXPECT_FALSE(ask(Qt::ImEnabled).toBool());
    screen.tap(*name);
    EXPECT_TRUE(ask(Qt::ImEnabled).toBool());
    EXPECT_TRUE(ask(Qt::ImHints).toInt() & Qt::ImhEmailCharactersOnly);
    const QRectF caret = ask(Qt::ImCursorRectangle).toRectF();
    EXPECT_TRUE(name->stageBounds().contains(caret.center()));

    // A patch as large as the caret but 10 pixels beyond it, where the draft will be drawn. It
    // leaves the caret out, so a blink cannot pass for the draft.
    const QRect behindCaret = caret.translated(caret.width() + 10, 0).toRect();
    const QImage before = screen.image().copy(behindCaret);
    compose("nihon");
    EXPECT_NE(screen.image().copy(behindCaret), before);
    // A draft is not yet text: only the committed result is announced, in a single change.
    EXPECT_THAT(changes, IsEmpty());

    compose({}, "日本");
    EXPECT_THAT(changes, ElementsAre("a日本"));
}

TEST_F(TextInputTest, ScrollsWithAVerticalDragAndSelectsWithAHorizontalOne)
{
    name->setText("Ada Lovelace");
    name->setStyle("focusedTextSelectionColor", 0x005687);
    // Taller than the stage, so that the Scroller has something to scroll.
    form->setHeight(2000);
    screen.show(make<Scroller>(with::fill, with::viewport(make<Group>().holding({form}))));

    screen.press(in(*password, 30));
    // 5 pixels across and 40 up counts as a vertical drag. The name starts at the form's padding
    // of 20, so a negative top means that the form has moved by more than that.
    screen.moveTo(in(*password, 35) - QPointF(0, 40));
    EXPECT_LT(name->stageBounds().top(), 0);
    // Holding still for a second must not turn the scroll into a press that gives the field the
    // focus.
    advance(1s);
    screen.release();
    EXPECT_FALSE(password->textField()->hasFocus());

    // Drifts 25 down on the way, yet 398 across makes it a selection. It runs from before the
    // first letter to beyond the last, which is why the "x" replaces the whole text.
    screen.drag(in(*name, 2), in(*name, 400) + QPointF(0, 25));
    EXPECT_EQ(screen.pixel(in(*name, 30).x(), in(*name, 0).y() - 12), 0x005687);
    screen.type("x");
    EXPECT_EQ(name->text(), "x");
}

TEST_F(TextInputTest, ShowsItsFocusAndRestsWithoutIt)
{
    const auto border = [&] { return screen.pixel(in(*name, 0).x(), in(*name, 0).y()); };
    // Counts the Qt timers of the objects inside embedded widgets. The test's clock does not drive
    // these, so a blink timer left running there would otherwise go unseen.
    const auto qtTimers = [&] {
        qsizetype count = 0;
        for (const QGraphicsItem* item : screen.stage().scene().items()) {
            if (const auto* proxy = qgraphicsitem_cast<const QGraphicsProxyWidget*>(item)) {
                for (QObject* part : proxy->widget()->findChildren<QObject*>())
                    count += QAbstractEventDispatcher::instance()->registeredTimers(part).size();
            }
        }
        return count;
    };
    const Rgb resting = border();

    screen.tap(*name);
    EXPECT_EQ(border(), name->style<Rgb>("focusColor"));
    // Two steps of 500 ms make a full blink: the picture must change and then come back exactly.
    const QImage caretOn = screen.image();
    advance(500ms);
    const QImage caretOff = screen.image();
    EXPECT_NE(caretOn, caretOff);
    advance(500ms);
    EXPECT_EQ(screen.image(), caretOn) << "the caret blinks";

    screen.tapAt({200, 800});
    screen.settle();
    EXPECT_EQ(border(), resting);
    // Without the focus a whole second may change nothing, and neither a timer nor a frame may be
    // waiting.
    const QImage unfocused = screen.image();
    advance(1s);
    EXPECT_EQ(screen.image(), unfocused);
    EXPECT_EQ(qtTimers(), 0);
    EXPECT_FALSE(Frames::instance().isFramePending());
}

TEST_F(TextInputTest, TakesNothingWhileDisabled)
{
    screen.tap(*name);
    // Disabled while it has the focus, so it must give up the typing it was already taking. Tab
    // then passes it by and reaches the password.
    name->setEnabled(false);
    screen.tap(*name);
    name->setFocus();
    screen.type("x");
    EXPECT_EQ(name->text(), "");
    screen.key(Qt::Key_Tab);
    EXPECT_TRUE(password->textField()->hasFocus());
}

TEST_F(TextInputTest, MayBeDestroyedByItsOwnListener)
{
    const Weak<TextField> field = name->textField();
    // The exchange empties the fixture's pointer first, while the temporary keeps the input alive
    // until removeFromParent() returns. The input then goes in the middle of its own event, and
    // the "b" arrives when it is no longer there.
    name->addEventListener(Event::CHANGE, [&] { std::exchange(name, nullptr)->removeFromParent(); });
    screen.tap(*name);
    screen.type("ab");
    EXPECT_FALSE(field);
}

TEST_F(TextInputTest, AsksForTheSoftKeyboardWhoseNoticesBubble)
{
    auto& keyboard = SoftKeyboard::instance();
    QStringList heard;
    form->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, [&] { heard << "up"; });
    form->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, [&] { heard << "down"; });

    screen.tap(*name);
    EXPECT_TRUE(keyboard.isRequested());
    // The test plays the platform's part here: the field only asks for the keyboard, and the
    // notice follows when it is reported as shown.
    keyboard.setShown(true);
    screen.tapAt({200, 800});
    EXPECT_FALSE(keyboard.isRequested());
    keyboard.setShown(false);
    // The listeners are on the form, so the notices must have bubbled up from the field, and
    // "down" comes even though the tap outside has already taken the focus away.
    EXPECT_THAT(heard, ElementsAre("up", "down"));
}

} // namespace
} // namespace rig
