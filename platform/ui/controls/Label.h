#pragma once

#include "platform/ui/controls/TextLines.h"
#include "platform/ui/core/UIComponent.h"
#include "platform/ui/text/TextAlign.h"

#include <QMarginsF>

namespace platform {

enum class FontWeight { Normal, Bold };
constexpr auto wordsOf(FontWeight)
{
    return std::array{"normal", "bold"};
}

enum class FontStyle { Normal, Italic };
constexpr auto wordsOf(FontStyle)
{
    return std::array{"normal", "italic"};
}

enum class TextDecoration { None, Underline };
constexpr auto wordsOf(TextDecoration)
{
    return std::array{"none", "underline"};
}

enum class LineBreak { ToFit, Explicit };
constexpr auto wordsOf(LineBreak)
{
    return std::array{"toFit", "explicit"};
}

/// The font that the styles "fontSize", "fontWeight", "fontStyle" and "textDecoration" describe.
QFont styledFont(const UIComponent& component);

/// Plain text in one format. It asks for the width of its longest line, and for the height that the text
/// needs at the width it was given: so it wraps as soon as anything limits its width.
///
/// Styles: those of `styledFont`, "color", "disabledColor", "textAlign", "verticalAlign", "textIndent",
/// "lineBreak", "backgroundColor", "backgroundAlpha" and the four paddings. Bindable: "text".
class Label : public UIComponent {
    REFLECT(Label, "platform.ui", UIComponent)
public:
    static constexpr EventType<Event> IS_TRUNCATED_CHANGED{"isTruncatedChanged"};
    static constexpr auto DEFAULT_TRUNCATION_INDICATOR = "…";

    const QString& text() const { return _text; }
    void setText(const QString& text);
    QString shownText() const override { return _text; }

    /// With 0 nothing is truncated, and what does not fit is clipped. Any other value truncates the text to
    /// the label's size, and a positive one also to that many lines.
    int maxDisplayedLines() const { return _maxDisplayedLines; }
    virtual void setMaxDisplayedLines(int lines);
    virtual QString truncationIndicator() const { return DEFAULT_TRUNCATION_INDICATOR; }

    // As of the latest layout
    bool isTruncated() const { return _truncated; }
    int numLines() const { return _lines ? _lines->count() : 0; }
    /// With the line breaks and the truncation that a person sees.
    QString displayedText() const { return _lines ? _lines->text() : QString(); }

protected:
    /// For a subclass whose truncation indicator has changed.
    void invalidateTextLines();

    QSizeF measure() override;
    void updateDisplayList(QSizeF size) override;
    void sizeChanged(QSizeF former) override;
    QRectF paintedBounds() const override;
    void paint(QPainter& painter) const override;

private:
    void updateFormat();
    const TextLines& compose(double outerWidth, int limit);
    QColor textColor() const;

    QString _text;
    int _maxDisplayedLines = 0;
    TextLines::Format _format;
    QMarginsF _padding;
    std::optional<TextLines> _lines;
    /// The size of the text when only `_naturalWithin` limits its width.
    std::optional<QSizeF> _naturalSize;
    double _naturalWithin = 0;
    bool _awaitsMeasure = false;
    bool _truncated = false;

    QRectF _textBox;
    double _alignment = 0;
    QColor _color;
    QColor _background;
};

} // namespace platform
