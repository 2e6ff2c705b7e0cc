/*
 * Lays out and paints text whose height depends on its width. measure composes the text at its
 * widest and again at the width it was given, updateDisplayList composes it for the final box and
 * works out colours and position, and paint uses only what these two have stored. They share
 * _lines, the latest composition, which compose replaces when it does not hold for the width and
 * limit asked for. A new width leads back to measure before the text is laid out again.
 */
#include "platform/ui/controls/Label.h"

#include "platform/runtime/text/Fonts.h"

#include <QPainter>

#include <cmath>

namespace platform {
namespace {

/// Wider than any screen. It bounds the work that one endless line can cause.
constexpr double WIDEST = 10000;

} // namespace

QFont styledFont(const UIComponent& component)
{
    QFont font = fonts::regular(component.style<double>("fontSize"));
    font.setBold(component.style<FontWeight>("fontWeight") == FontWeight::Bold);
    font.setItalic(component.style<FontStyle>("fontStyle") == FontStyle::Italic);
    font.setUnderline(component.style<TextDecoration>("textDecoration") == TextDecoration::Underline);
    return font;
}

void Label::setText(const QString& text)
{
    const auto guard = keepAlive();
    if (changeProperty("text", _text, text))
        invalidateTextLines();
}

void Label::setMaxDisplayedLines(int lines)
{
    if (std::exchange(_maxDisplayedLines, lines) != lines)
        invalidateTextLines();
}

void Label::invalidateTextLines()
{
    // An empty _naturalSize makes the next measure drop _lines as well, which still hold the
    // former text.
    _naturalSize.reset();
    invalidateSize();
}

void Label::updateFormat()
{
    _padding = {style<double>("paddingLeft"), style<double>("paddingTop"), style<double>("paddingRight"),
                style<double>("paddingBottom")};
    const TextLines::Format format{
        .font = styledFont(*this),
        .indent = style<double>("textIndent"),
        .wraps = style<LineBreak>("lineBreak") == LineBreak::ToFit,
        .justified = style<TextAlign>("textAlign") == TextAlign::Justify,
        .indicator = truncationIndicator(),
    };
    // The padding is not compared here; measure notices it through the width that is left for the
    // text.
    if (std::exchange(_format, format) != format)
        _naturalSize.reset();
}

const TextLines& Label::compose(double outerWidth, int limit)
{
    // Padding wider than the label leaves a width of 0, never a negative one.
    const double width = std::max(outerWidth - _padding.left() - _padding.right(), 0.0);
    if (!_lines || !_lines->holdFor(width, limit))
        _lines.emplace(_text, _format, width, limit);
    return *_lines;
}

QSizeF Label::measure()
{
    updateFormat();
    const int limit = std::max(_maxDisplayedLines, 0);
    // An explicit width wins over both maxWidth and WIDEST.
    const double widest = explicitWidth().value_or(std::min(maxWidth(), WIDEST));
    const double within = widest - _padding.left() - _padding.right();
    if (std::exchange(_naturalWithin, within) != within || !_naturalSize) {
        // compose checks _lines only against width and limit, so lines of an older text or format
        // have to go first.
        _lines.reset();
        _naturalSize = compose(widest, limit).size();
    }

    // The width asked for never depends on the width given, so the layout cannot swing between two answers.
    QSizeF size = *_naturalSize;
    // Only the height follows the given width. Text 300 wide in a label of 100 still asks for 300,
    // but for the height of its wrapped lines.
    if (width() > 0)
        size.setHeight(compose(width(), limit).size().height());
    _awaitsMeasure = false;
    // Brings updateDisplayList back after it has skipped a pass while waiting for this measure.
    invalidateDisplayList();
    return size.grownBy(_padding);
}

void Label::sizeChanged(QSizeF former)
{
    // A change of height alone cannot alter the line breaks, so it needs no new measure.
    if (former.width() != width()) {
        _awaitsMeasure = true;
        invalidateSize();
    }
    UIComponent::sizeChanged(former);
}

void Label::updateDisplayList(QSizeF size)
{
    if (_awaitsMeasure || !_lines)
        return; // the height is about to follow the new width
    _textBox = QRectF({}, size).marginsRemoved(_padding);

    int limit = TextLines::NO_LIMIT;
    if (_maxDisplayedLines != 0) {
        // A box 50 high with lines of 20 fits 2. A maximum of 5 then gives 2, a maximum of 1 gives
        // 1, and a negative one gives 2. At least one line stays even if the box is too low for
        // it.
        const int fitting = std::max(static_cast<int>(_textBox.height() / _lines->lineHeight()), 1);
        limit = _maxDisplayedLines > 0 ? std::min(fitting, _maxDisplayedLines) : fitting;
    }
    const TextLines& lines = compose(size.width() > 0 ? size.width() : WIDEST, limit);

    // Text taller than its box has no spare height and so starts at the top, whatever the vertical
    // alignment.
    const double spare = std::max(_textBox.height() - lines.size().height(), 0.0);
    _textBox.translate(0, std::round(spare * shareBefore(style<VerticalAlign>("verticalAlign"))));
    _alignment = shareBefore(style<TextAlign>("textAlign"));
    _color = textColor();
    const auto background = style<std::optional<Rgb>>("backgroundColor");
    _background = background ? toColor(*background, style("backgroundAlpha", 1.0)) : QColor();
    repaint();

    // Comes last, so that listeners find the new lines and colours in place.
    if (std::exchange(_truncated, lines.isTruncated()) != lines.isTruncated())
        dispatchEvent(IS_TRUNCATED_CHANGED);
}

QColor Label::textColor() const
{
    if (enabled())
        return toColor(style<Rgb>("color"));
    // Without a "disabledColor" the normal colour is used at half opacity.
    const auto disabled = style<std::optional<Rgb>>("disabledColor");
    return disabled ? toColor(*disabled) : toColor(style<Rgb>("color"), 0.5);
}

QRectF Label::paintedBounds() const
{
    // A glyph may lean a little out of its place.
    const double overhang = _lines ? std::ceil(_lines->lineHeight() / 6) : 0;
    return bounds().isEmpty() ? QRectF() : bounds().adjusted(-overhang, -overhang, overhang, overhang);
}

void Label::paint(QPainter& painter) const
{
    if (_background.isValid())
        fillBox(painter, bounds(), _background);
    if (!_lines)
        return;
    // Clipping is set only when the composed text leaves the label, so a glyph that leans out of a
    // text that fits is not cut.
    const bool overflows = !bounds().contains(QRectF(_textBox.topLeft(), _lines->size()));
    painter.save();
    if (overflows)
        painter.setClipRect(bounds(), Qt::IntersectClip);
    painter.setPen(_color);
    _lines->paint(painter, _textBox, _alignment);
    painter.restore();
}

} // namespace platform
