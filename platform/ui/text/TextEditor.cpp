#include "platform/ui/text/TextEditor.h"

#include "platform/runtime/text/Fonts.h"
#include "platform/ui/core/Styles.h"
#include "platform/ui/display/Graphics.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCommonStyle>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QValidator>
#include <QtMath>

namespace platform {
namespace {

constexpr double PROMPT_ALPHA = 0.55;

int caretWidth()
{
    return std::max(1, qRound(densityPixels(1.25)));
}

// Qt draws its caret by inverting what lies below. On the transparent layer that an effect or a picture of a
// screen is painted on, that makes dots that are no colour at all, which come out white or striped; so Qt is
// given a caret without width, and the editors draw their own in the colour of the text.
constexpr char CARET_ON[] = "caretOn";
constexpr Milliseconds BLINK = 500ms;

/// Qt repaints only a narrow box round a caret of its own, which has no width here; so the editors repaint
/// all that they drew of theirs, and the place that it moves to, themselves.
class Caret {
public:
    void draw(QWidget& surface, const QWidget& editor, const QRectF& box)
    {
        if (!editor.property(CARET_ON).toBool() || !editor.hasFocus() || box.isEmpty())
            return;
        QPainter painter(&surface);
        painter.fillRect(box, editor.palette().text());
        _drawn |= box.toAlignedRect();
    }

    /// After anything that may move it, hide it or show it.
    void repaint(QWidget& surface, const QRectF& box)
    {
        surface.update(std::exchange(_drawn, {}));
        surface.update(box.toAlignedRect());
    }

private:
    QRect _drawn;
};

/// Draws nothing, and answers alike on every desktop.
class BareStyle : public QCommonStyle {
public:
    static BareStyle* instance()
    {
        static auto* style = new BareStyle;
        return style;
    }

    void drawPrimitive(PrimitiveElement, const QStyleOption*, QPainter*, const QWidget*) const override {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_TextCursorWidth ? 0 : QCommonStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_LineEdit_PasswordCharacter: return u'•';
        case SH_LineEdit_PasswordMaskDelay:
        case SH_BlinkCursorWhenTextSelected: return 0;
        default: return QCommonStyle::styleHint(hint, option, widget, result);
        }
    }
};

QFont fontOf(const TextFormat& format)
{
    QFont font = format.bold ? fonts::bold(format.size) : fonts::regular(format.size);
    if (format.font != TextFormat::SANS)
        font.setFamily(format.font);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    return font;
}

Qt::Alignment alignmentOf(const TextFormat& format)
{
    switch (format.align) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::End:
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Justify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

QMargins marginsOf(const TextEditor::Settings& settings)
{
    return {qRound(settings.sidePadding + settings.format.blockIndent), 0, qRound(settings.sidePadding), 0};
}

QPalette paletteOf(const TextEditor::Settings& settings)
{
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, toColor(settings.textColor));
    palette.setColor(QPalette::PlaceholderText, toColor(settings.textColor, PROMPT_ALPHA));
    palette.setColor(QPalette::HighlightedText, toColor(settings.selectionColors.text));
    palette.setColor(QPalette::Highlight, toColor(settings.selectionColors.background));
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     toColor(settings.selectionColors.inactiveBackground));
    return palette;
}

Qt::InputMethodHints hintsOf(const TextEditor::Settings& settings)
{
    constexpr Qt::InputMethodHints VERBATIM = Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
    Qt::InputMethodHints hints;
    switch (settings.softKeyboardType) {
    case SoftKeyboardType::Default: break;
    case SoftKeyboardType::Email: hints = Qt::ImhEmailCharactersOnly | VERBATIM; break;
    case SoftKeyboardType::Number: hints = Qt::ImhDigitsOnly; break;
    case SoftKeyboardType::Phone: hints = Qt::ImhDialableCharactersOnly; break;
    }
    if (settings.displayAsPassword)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | VERBATIM;
    return hints.setFlag(Qt::ImhMultiLine, settings.needsDocument() && settings.multiline);
}

QString withoutLineBreaks(QString text)
{
    return text.remove('\r').remove('\n');
}

/// A copied line often brings its end along, which would sit in the text unseen.
class LineBreakRemover : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override
    {
        caret = static_cast<int>(withoutLineBreaks(text.left(caret)).size());
        text = withoutLineBreaks(text);
        return Acceptable;
    }
};

/// Repaints the editor's caret after each signal that it may have moved by.
template<class Edit, class Repaint>
void followCaret(Edit& edit, const Repaint& repaint)
{
    QObject::connect(&edit, &Edit::cursorPositionChanged, &edit, repaint);
    QObject::connect(&edit, &Edit::selectionChanged, &edit, repaint);
    QObject::connect(&edit, &Edit::textChanged, &edit, repaint);
}

/// After these the caret may stand elsewhere, or show or hide, and no signal says so.
bool mayMoveCaret(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::InputMethod: return true;
    default: return false;
    }
}

class LineEdit : public QLineEdit {
public:
    LineEdit()
    {
        followCaret<QLineEdit>(*this, [this] { _caret.repaint(*this, caretBox()); });
    }

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QLineEdit::event(event);
        if (mayMoveCaret(*event))
            _caret.repaint(*this, caretBox());
        return handled;
    }

    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        if (!isReadOnly() && !hasSelectedText())
            _caret.draw(*this, *this, caretBox());
    }

private:
    QRectF caretBox() const
    {
        // Qt's rectangle reaches five dots to the left of its caret.
        const QRect box = cursorRect();
        return {box.left() + 5.0, double(box.top()), double(caretWidth()), box.height() - 1.0};
    }

    Caret _caret;
};

class LineEditor : public TextEditor {
public:
    explicit LineEditor(QGraphicsItem& parent) : TextEditor(new LineEdit, parent)
    {
        edit().setFrame(false);
        edit().setValidator(new LineBreakRemover(&edit()));
    }

    void configure(const Settings& settings, QSizeF size) override
    {
        edit().setReadOnly(!settings.editable);
        edit().setEchoMode(settings.displayAsPassword ? QLineEdit::Password : QLineEdit::Normal);
        edit().setAlignment(alignmentOf(settings.format) | Qt::AlignVCenter);
        edit().setTextMargins(marginsOf(settings));
        edit().setPlaceholderText(settings.prompt);
        _maxChars = settings.maxChars;
        makeRoomFor(text());
        TextEditor::configure(settings, size);
    }

    QString text() const override { return edit().text(); }
    void setText(const QString& text) override
    {
        makeRoomFor(text);
        edit().setText(text);
        if (!edit().hasFocus())
            edit().home(false);
    }
    QString displayText() const override { return edit().displayText(); }
    QSizeF textSize() const override
    {
        const QFontMetricsF metrics(edit().font());
        return QSize(qCeil(metrics.horizontalAdvance(displayText())), qCeil(metrics.height()));
    }

    void focus(bool byKeyboard) override
    {
        edit().end(false);
        TextEditor::focus(byKeyboard);
    }
    void unfocus() override
    {
        TextEditor::unfocus();
        edit().home(false); // of a long text, show the beginning
    }
    void send(QEvent& event) override
    {
        makeRoomFor(text());
        TextEditor::send(event);
    }

private:
    QLineEdit& edit() const { return widgetAs<QLineEdit>(); }

    /// The limit is on what the user adds. Qt would also cut a longer text that the program has set.
    void makeRoomFor(const QString& text)
    {
        const int limit = _maxChars > 0 ? std::max(_maxChars, static_cast<int>(text.size()))
                                        : std::numeric_limits<int>::max();
        if (limit == edit().maxLength())
            return;
        const int caret = edit().cursorPosition();
        edit().setMaxLength(limit);
        edit().setCursorPosition(caret);
    }

    int _maxChars = 0;
};

class PlainTextEdit : public QTextEdit {
public:
    using QTextEdit::setViewportMargins;

    PlainTextEdit()
    {
        followCaret<QTextEdit>(*this, [this] { repaintCaret(); });
    }

    bool multiline = true;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (multiline || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
            QTextEdit::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // A press inside the selection would start to drag it out of the window.
        if (!event->modifiers().testFlag(Qt::ShiftModifier))
            setTextCursor(cursorForPosition(event->pos()));
        QTextEdit::mousePressEvent(event);
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (!isReadOnly() && source && source->hasText())
            insertPlainText(multiline ? source->text() : withoutLineBreaks(source->text()));
        ensureCursorVisible();
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::InputMethod)
            notePreeditCaret(static_cast<const QInputMethodEvent&>(*event));
        const bool handled = QTextEdit::event(event);
        if (mayMoveCaret(*event))
            repaintCaret();
        return handled;
    }

    void paintEvent(QPaintEvent* event) override
    {
        QTextEdit::paintEvent(event);
        if (!isReadOnly() && !textCursor().hasSelection())
            _caret.draw(*viewport(), *this, caretBox());
    }

private:
    void repaintCaret() { _caret.repaint(*viewport(), caretBox()); }

    /// Within the text being composed, at its end unless the input method says otherwise.
    void notePreeditCaret(const QInputMethodEvent& event)
    {
        _preeditCaret = static_cast<int>(event.preeditString().size());
        for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
            if (attribute.type == QInputMethodEvent::Cursor)
                _preeditCaret = std::clamp(attribute.start, 0, _preeditCaret);
        }
    }

    QRectF caretBox() const
    {
        const QTextCursor cursor = textCursor();
        const QTextBlock block = cursor.block();
        document()->documentLayout()->blockBoundingRect(block); // lays the block out, if it is not yet
        const QTextLayout* layout = block.layout();
        if (!layout)
            return {};
        int at = cursor.positionInBlock();
        if (!layout->preeditAreaText().isEmpty())
            at += _preeditCaret;
        const QTextLine line = layout->lineForTextPosition(at);
        if (!line.isValid())
            return {};
        const QPointF origin =
            layout->position() - QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
        return {origin.x() + line.cursorToX(at), origin.y() + line.y(), double(caretWidth()), line.height()};
    }

    Caret _caret;
    int _preeditCaret = 0;
};

class DocumentEditor : public TextEditor {
public:
    explicit DocumentEditor(QGraphicsItem& parent) : TextEditor(new PlainTextEdit, parent)
    {
        edit().setFrameShape(QFrame::NoFrame);
        edit().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit().setCursorWidth(0);
        edit().document()->setDocumentMargin(GUTTER);
    }

    void configure(const Settings& settings, QSizeF size) override
    {
        edit().multiline = settings.multiline;
        edit().setReadOnly(!settings.editable);
        edit().setPlaceholderText(settings.prompt);
        const QMargins margins = marginsOf(settings);
        edit().setViewportMargins(margins);
        QTextOption option = edit().document()->defaultTextOption();
        option.setAlignment(alignmentOf(settings.format));
        edit().document()->setDefaultTextOption(option);
        // A fixed width, because a hidden widget does not hear of its own.
        edit().setLineWrapMode(settings.wordWrap ? QTextEdit::FixedPixelWidth : QTextEdit::NoWrap);
        edit().setLineWrapColumnOrWidth(std::max(1, size.toSize().shrunkBy(margins).width()));
        TextEditor::configure(settings, size);
    }

    QString text() const override
    {
        // The plain text would have lost its no-break spaces.
        return edit()
            .document()
            ->toRawText()
            .replace(QChar::ParagraphSeparator, '\n')
            .replace(QChar::LineSeparator, '\n');
    }
    void setText(const QString& text) override { edit().setPlainText(text); }
    QSizeF textSize() const override
    {
        const double height = edit().document()->size().height();
        return QSize(qCeil(edit().document()->idealWidth()) - 2 * GUTTER, qCeil(height) - 2 * GUTTER);
    }
    int numLines() const override
    {
        edit().document()->size(); // finishes the layout
        int lines = 0;
        for (QTextBlock block = edit().document()->begin(); block.isValid(); block = block.next())
            lines += block.layout()->lineCount();
        return lines;
    }
    bool scrollByLines(double lines) override
    {
        QScrollBar& bar = *edit().verticalScrollBar();
        const int former = bar.value();
        bar.setValue(former + qRound(lines * edit().fontMetrics().height()));
        return bar.value() != former;
    }

    void unfocus() override
    {
        TextEditor::unfocus();
        QTextCursor cursor = edit().textCursor();
        cursor.clearSelection();
        edit().setTextCursor(cursor);
    }

protected:
    void relay(QEvent& event) override
    {
        const auto* mouse = dynamic_cast<QMouseEvent*>(&event);
        if (!mouse)
            return TextEditor::relay(event);
        QMouseEvent inViewport(mouse->type(), mouse->position() - edit().viewport()->pos(),
                               mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                               mouse->pointingDevice());
        QCoreApplication::sendEvent(edit().viewport(), &inViewport);
    }

private:
    PlainTextEdit& edit() const { return widgetAs<PlainTextEdit>(); }
};

/// Qt's editors lay out a first text in the application's font before they are given theirs; in the host's
/// own default that would load a second typeface.
void lendQtOurTypeface(const TextFormat& format)
{
    static bool lent = false;
    if (!std::exchange(lent, true))
        QApplication::setFont(fontOf(format));
    // Qt's blinking would only repaint a caret that it does not draw.
    QApplication::setCursorFlashTime(0);
}

} // namespace

std::shared_ptr<TextEditor> TextEditor::create(const Settings& settings, QGraphicsItem& parent)
{
    lendQtOurTypeface(settings.format);
    if (settings.needsDocument())
        return std::make_shared<DocumentEditor>(parent);
    return std::make_shared<LineEditor>(parent);
}

TextEditor::TextEditor(QWidget* widget, QGraphicsItem& parent)
    : _proxy(std::make_unique<QGraphicsProxyWidget>(&parent)), _widget(widget)
{
    widget->setStyle(BareStyle::instance());
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    _proxy->setWidget(widget);
    _proxy->setMinimumSize(0, 0);
    // The scene only paints the editor and answers for it to the input method; all input comes through
    // `send`.
    _proxy->setAcceptedMouseButtons(Qt::NoButton);
    _proxy->setAcceptHoverEvents(false);
    _proxy->setAcceptDrops(false);
}

TextEditor::~TextEditor() = default;

void TextEditor::configure(const Settings& settings, QSizeF size)
{
    _widget->setFont(fontOf(settings.format));
    _widget->setPalette(paletteOf(settings));
    _widget->setInputMethodHints(hintsOf(settings));
    // An embedded widget that has once been without area never asks for a repaint again.
    _proxy->setGeometry(QRect({}, size.toSize().expandedTo({1, 1})));
}

// The widget's focus, not the proxy's: otherwise the input method is never switched on.
void TextEditor::focus(bool byKeyboard)
{
    _widget->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    showCaret(true);
}

void TextEditor::regainFocus()
{
    _widget->setFocus(Qt::ActiveWindowFocusReason);
    showCaret(true);
}

void TextEditor::unfocus()
{
    _proxy->clearFocus();
    _widget->clearFocus();
    showCaret(false);
}

void TextEditor::send(QEvent& event)
{
    relay(event);
    if (_widget->hasFocus())
        showCaret(true); // it stays on while the user types or clicks
}

void TextEditor::relay(QEvent& event)
{
    QCoreApplication::sendEvent(_widget, &event);
}

void TextEditor::showCaret(bool on)
{
    if (_widget->property(CARET_ON).toBool() != on) {
        _widget->setProperty(CARET_ON, on);
        _widget->update();
    }
    if (_widget->hasFocus())
        _blink.start(BLINK, [this] { showCaret(!_widget->property(CARET_ON).toBool()); });
    else
        _blink.stop();
}

} // namespace platform
