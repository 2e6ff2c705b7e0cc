/*
 * Keeps a text and its settings, and has a TextEditor show and edit them. Setters store a value
 * and, if it differs, go through `change` to updateEditor, which configures the editor or swaps it
 * for the other kind. The user's input takes the opposite way: deliver hands an event to the
 * editor, compares the text before and after, and only then reports the edit. Focus changes decide
 * whether the editor is active, whether the soft keyboard shows and when an edit counts as
 * committed.
 */
#include "platform/ui/text/TextField.h"

#include "platform/ui/display/Stage.h"
#include "platform/ui/text/SoftKeyboard.h"

namespace platform {
namespace {

constexpr QSizeF INITIAL_SIZE{100, 100};
constexpr double LINES_PER_WHEEL_STEP = 3;

} // namespace

TextField::TextField()
{
    // The size change runs updateEditor, which makes the first editor. The other methods use
    // `_editor` without asking whether there is one.
    setActualSize(INITIAL_SIZE);
    addEventListener(FocusEvent::FOCUS_IN, this, &TextField::onFocusIn);
    addEventListener(FocusEvent::FOCUS_OUT, this, &TextField::onFocusOut);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &TextField::onWheel);
}

void TextField::setText(const QString& text)
{
    if (std::exchange(_text, text) != text) // the same text keeps its caret and what can be undone
        _editor->setText(text);
    setTextFormat(_defaultFormat);
    // setTextFormat refits the field only if the format differs, so a new text in the same format
    // needs this call.
    fitToText();
}

QString TextField::shownText() const
{
    return _text.isEmpty() ? prompt() : _editor->displayText();
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    _defaultFormat = format;
    if (_text.isEmpty())
        setTextFormat(format);
}

void TextField::setType(TextFieldType type)
{
    if (type == this->type())
        return;
    setTabEnabled(type == TextFieldType::Input);
    change(_settings.editable, type == TextFieldType::Input);
    // updateEditor renews the focus only for a new editor, but the type also affects embedsEditor.
    updateEditorFocus();
}

void TextField::setSelectable(bool selectable)
{
    if (std::exchange(_selectable, selectable) != selectable)
        updateEditorFocus();
}

void TextField::requestSoftKeyboard()
{
    if (hasFocus() && (_settings.editable || _needsSoftKeyboard))
        SoftKeyboard::instance().request();
}

// Listeners are told only when the editor is done with the event, so they are free to destroy the field.
void TextField::deliver(QEvent& event)
{
    const auto guard = keepAlive();
    const auto editor = _editor;
    const QString before = editor->text();
    editor->send(event);
    if (event.type() == QEvent::MouseButtonRelease)
        requestSoftKeyboard();
    // A listener may call setText while the event is being sent. The editor's text then differs
    // from `before` but equals `_text`, so the program's own change is not announced as the
    // user's.
    if (const QString after = editor->text(); after != before && std::exchange(_text, after) != after) {
        _uncommitted = true;
        fitToText();
        dispatchEvent(Event(Event::CHANGE, {.bubbles = true}));
    }
}

void TextField::updateEditor()
{
    const bool needsDocument = _settings.needsDocument();
    // The exchange stands first so that the flag is stored even when there is no editor yet.
    const bool replaced = std::exchange(_editsDocument, needsDocument) != needsDocument || !_editor;
    if (replaced)
        _editor = TextEditor::create(_settings, sceneItem());
    _editor->configure(_settings, size());
    if (replaced) {
        _editor->setText(_text);
        updateEditorFocus();
    }
    fitToText();
}

void TextField::updateEditorFocus(bool byKeyboard)
{
    if (hasFocus() && embedsEditor())
        _editor->focus(byKeyboard);
    else
        _editor->unfocus();
}

void TextField::fitToText()
{
    if (_autoSize == TextFieldAutoSize::None)
        return;
    QSizeF fitting = _editor->textSize() + QSizeF(GUTTERS, GUTTERS);
    fitting.rwidth() += 2 * _settings.sidePadding + _settings.format.blockIndent;
    if (wordWrap())
        fitting.setWidth(width());
    // Needs the old width, so it comes before setActualSize. When 100 pixels shrink to 76, a
    // centred field moves right by 12 and a right-aligned one by 24.
    if (_autoSize != TextFieldAutoSize::Left)
        setX(x() + (width() - fitting.width()) / (_autoSize == TextFieldAutoSize::Center ? 2 : 1));
    setActualSize(fitting);
}

void TextField::onFocusIn(FocusEvent& event)
{
    updateEditorFocus(event.byKeyboard());
    requestSoftKeyboard();
}

void TextField::onFocusOut()
{
    updateEditorFocus();
    // From one input to the next the keyboard stays up.
    const auto* next = stage() ? dynamic_cast<TextField*>(stage()->focusManager().focus()) : nullptr;
    if (!next || next->type() != TextFieldType::Input)
        SoftKeyboard::instance().dismiss();
    if (std::exchange(_uncommitted, false))
        dispatchEvent(VALUE_COMMIT);
}

void TextField::onWheel(MouseEvent& event)
{
    // A step of 1 scrolls by -3 lines, which is upward. At the end of the text the event is not
    // consumed.
    if (!event.isDefaultPrevented() && _editor->scrollByLines(-event.wheelSteps().y() * LINES_PER_WHEEL_STEP))
        event.consume();
}

} // namespace platform
