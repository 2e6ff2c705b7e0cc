#pragma once

#include "platform/runtime/core/Value.h"
#include "platform/runtime/time/Clock.h"
#include "platform/ui/text/TextFormat.h"

#include <QSizeF>

class QEvent;
class QGraphicsItem;
class QGraphicsProxyWidget;
class QWidget;

namespace platform {

/// The keys that the soft keyboard offers.
enum class SoftKeyboardType { Default, Email, Number, Phone };

struct SelectionColors {
    Rgb text = 0x000000;
    Rgb background = 0xA8C7FA;
    /// While the window is not the active one.
    Rgb inactiveBackground = 0xD4D4D4;

    bool operator==(const SelectionColors&) const = default;
};

/// One of Qt's editors as an item of the scene, stripped of all that makes it look like a widget. Only
/// TextField uses it.
class TextEditor {
public:
    /// The free pixels on each side of the text.
    static constexpr int GUTTER = 2;

    struct Settings {
        TextFormat format;
        Rgb textColor = 0x000000;
        SelectionColors selectionColors;
        QString prompt;
        double sidePadding = 0;
        int maxChars = 0;
        SoftKeyboardType softKeyboardType = SoftKeyboardType::Default;
        bool editable = false;
        bool multiline = false;
        bool wordWrap = false;
        bool displayAsPassword = false;

        /// Only the line editor can mask its text.
        bool needsDocument() const { return (multiline || wordWrap) && !displayAsPassword; }
    };

    /// The kind of editor that the settings need, not yet configured.
    static std::shared_ptr<TextEditor> create(const Settings& settings, QGraphicsItem& parent);
    virtual ~TextEditor();

    virtual void configure(const Settings& settings, QSizeF size);

    virtual QString text() const = 0;
    /// Also forgets what could be undone.
    virtual void setText(const QString& text) = 0;
    virtual QString displayText() const { return text(); }
    virtual QSizeF textSize() const = 0;
    virtual int numLines() const { return 1; }
    /// Downward when positive. False when the text is at that end already.
    virtual bool scrollByLines(double /*lines*/) { return false; }

    virtual void focus(bool byKeyboard);
    /// Takes Qt's focus again, and leaves the caret where it is.
    void regainFocus();
    virtual void unfocus();
    virtual void send(QEvent& event);

protected:
    /// Takes the widget over.
    TextEditor(QWidget* widget, QGraphicsItem& parent);

    /// Hands the event to the widget.
    virtual void relay(QEvent& event);

    template<class Widget>
    Widget& widgetAs() const
    {
        return static_cast<Widget&>(*_widget);
    }

private:
    /// On, or off for the other half of its blink.
    void showCaret(bool on);

    std::unique_ptr<QGraphicsProxyWidget> _proxy;
    QWidget* _widget; // the proxy's
    Timer _blink;
};

} // namespace platform
