#pragma once

#include "platform/ui/display/EmbeddedEditor.h"
#include "platform/ui/text/TextEditor.h"

namespace platform {

enum class TextFieldType { Dynamic, Input };

/// Which part of a field stays in its place while the field follows the size of its text.
enum class TextFieldAutoSize { None, Left, Center, Right };
constexpr auto wordsOf(TextFieldAutoSize)
{
    return std::array{"none", "left", "center", "right"};
}

enum class AntiAliasType { Normal, Advanced };

/// The native text field: plain text in one format, without background or border, and outside of any layout.
/// A single line stands in the middle of the field's height. Event::CHANGE bubbles after each of the user's
/// edits, and after none of the program's.
class TextField : public DisplayObject, public EmbeddedEditor {
    REFLECT(TextField, "platform.ui", DisplayObject)
public:
    /// When the focus leaves a text that the user has changed.
    static constexpr EventType<Event> VALUE_COMMIT{"valueCommit"};
    /// What a field needs beyond its text's width, and beyond its height.
    static constexpr int GUTTERS = 2 * TextEditor::GUTTER;

    TextField();

    const QString& text() const { return _text; }
    /// The new text is in the default format.
    void setText(const QString& text);
    int length() const { return static_cast<int>(_text.size()); }
    /// Shown, paler, while there is no text.
    const QString& prompt() const { return _settings.prompt; }
    void setPrompt(const QString& prompt) { change(_settings.prompt, prompt); }
    QString shownText() const override;

    // Look

    const TextFormat& textFormat() const { return _settings.format; }
    /// Lasts until the next `setText`.
    void setTextFormat(const TextFormat& format) { change(_settings.format, format); }
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    /// An empty field takes it at once.
    void setDefaultTextFormat(const TextFormat& format);
    Rgb textColor() const { return _settings.textColor; }
    void setTextColor(Rgb color) { change(_settings.textColor, color); }
    void setSelectionColors(const SelectionColors& colors) { change(_settings.selectionColors, colors); }
    /// Room left and right of the text, in which a tap still places the caret.
    void setSidePadding(double padding) { change(_settings.sidePadding, padding); }
    /// A hint only: Qt smooths all text alike.
    AntiAliasType antiAliasType() const { return _antiAliasType; }
    void setAntiAliasType(AntiAliasType type) { _antiAliasType = type; }
    /// A password is always shown as one line, and cannot be copied.
    bool displayAsPassword() const { return _settings.displayAsPassword; }
    void setDisplayAsPassword(bool masked) { change(_settings.displayAsPassword, masked); }

    // Lines. Measures are in whole pixels.

    /// Whether the user can begin a new line.
    bool multiline() const { return _settings.multiline; }
    void setMultiline(bool multiline) { change(_settings.multiline, multiline); }
    bool wordWrap() const { return _settings.wordWrap; }
    void setWordWrap(bool wrap) { change(_settings.wordWrap, wrap); }
    /// A field that wraps keeps its width.
    TextFieldAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextFieldAutoSize mode) { change(_autoSize, mode); }
    double textWidth() const { return _editor->textSize().width(); }
    double textHeight() const { return _editor->textSize().height(); }
    int numLines() const { return _editor->numLines(); }

    // Input

    TextFieldType type() const { return _settings.editable ? TextFieldType::Input : TextFieldType::Dynamic; }
    /// Also decides whether Tab stops here.
    void setType(TextFieldType type);
    bool selectable() const { return _selectable; }
    void setSelectable(bool selectable);
    /// How long the user can make a single line; 0 for no limit.
    int maxChars() const { return _settings.maxChars; }
    void setMaxChars(int count) { change(_settings.maxChars, count); }

    SoftKeyboardType softKeyboardType() const { return _settings.softKeyboardType; }
    void setSoftKeyboardType(SoftKeyboardType type) { change(_settings.softKeyboardType, type); }
    /// Whether the focus brings the soft keyboard even to a field that takes no input.
    bool needsSoftKeyboard() const { return _needsSoftKeyboard; }
    void setNeedsSoftKeyboard(bool needs) { _needsSoftKeyboard = needs; }
    /// Does nothing without the focus.
    void requestSoftKeyboard();

    bool embedsEditor() const override { return _selectable || _settings.editable; }
    void deliver(QEvent& event) override;
    void regainFocus() override { _editor->regainFocus(); }

protected:
    bool isHitAt(QPointF point) const override { return bounds().contains(point); }
    void sizeChanged(QSizeF) override { updateEditor(); }

private:
    template<class T>
    void change(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            updateEditor();
    }
    void updateEditor();
    void updateEditorFocus(bool byKeyboard = false);
    void fitToText();
    void onFocusIn(FocusEvent& event);
    void onFocusOut();
    void onWheel(MouseEvent& event);

    /// Shared, so that a listener may replace it while it is still handling the input.
    std::shared_ptr<TextEditor> _editor;
    TextEditor::Settings _settings;
    TextFormat _defaultFormat;
    QString _text;
    TextFieldAutoSize _autoSize = TextFieldAutoSize::None;
    AntiAliasType _antiAliasType = AntiAliasType::Normal;
    bool _editsDocument = false;
    bool _selectable = true;
    bool _needsSoftKeyboard = false;
    bool _uncommitted = false;
};

} // namespace platform
