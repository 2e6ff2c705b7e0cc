/*
 * Breaks text into lines for a given width and line limit, and keeps their glyphs ready to paint.
 * The constructor splits the text at line breaks, and each paragraph is laid out by a short-lived
 * QTextLayout from which addLine() takes what painting needs. Where text is left over at the
 * limit, addCutLine() replaces the last line by one that ends in the indicator. The widths and
 * flags gathered on the way let holdFor() tell whether the result also serves another width or
 * limit.
 */
#include "platform/ui/controls/TextLines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace platform {
namespace {

/// How much of a long paragraph is shaped at first for each line that may show.
constexpr qsizetype CHARACTERS_PER_LINE = 128;

/// The first lines of one paragraph.
class Paragraph : public QTextLayout {
public:
    Paragraph(QStringView text, const TextLines::Format& format, QTextOption::WrapMode wrapMode, double width,
              double indent, int limit)
    {
        // Absolute, so that right-to-left text is laid out from the left as well; paint() does the
        // aligning.
        QTextOption option(format.justified ? Qt::AlignJustify : Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(wrapMode);
        QFont font = format.font;
        font.setUnderline(false); // Qt misplaces the underline of a glyph run
        setFont(font);
        setTextOption(option);
        setCacheEnabled(true);
        // Qt shapes all that it is given, so it gets a start of the text, and more while that is too little.
        qsizetype length = limit == TextLines::NO_LIMIT ? text.size() : limit * CHARACTERS_PER_LINE;
        for (;; length *= 2) {
            setText(text.first(std::min(length, text.size())).toString());
            breakLines(width, indent, limit);
            // Lines that end before the given text does were stopped by the limit, so more text
            // would not alter them. With a limit of 2, 256 characters are tried first, then 512 if
            // the lines used them all.
            if (length >= text.size() || endOfLines() < length)
                break;
        }
    }

    int endOfLines() const
    {
        // There is a last line even for empty text, which yields one empty line.
        const QTextLine last = lineAt(lineCount() - 1);
        return last.textStart() + last.textLength();
    }

private:
    void breakLines(double width, double indent, int limit)
    {
        beginLayout();
        for (QTextLine line = createLine(); line.isValid(); line = createLine()) {
            line.setLineWidth(std::max(width - indent, 0.0));
            // Only the first line is indented: for a width of 200 and an indent of 20 it gets 180
            // at x = 20, the next 200 at 0. Every y is 0, as paint() stacks the lines itself.
            line.setPosition({std::exchange(indent, 0), 0});
            if (lineCount() == limit)
                break;
        }
        endLayout();
    }
};

bool isLineBreak(QChar character)
{
    return character == u'\n' || character == u'\r' || character == QChar::LineSeparator
           || character == QChar::ParagraphSeparator;
}

QStringView withoutTrailingSpace(QStringView text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

TextLines::TextLines(const QString& text, const Format& format, double width, int limit)
    : _room(width), _limit(limit), _justified(format.justified)
{
    const QFontMetricsF metrics(format.font);
    _lineHeight = std::ceil(metrics.height());
    // The height gained by rounding up is shared above and below: height 17.2 and ascent 13.5 give
    // a line of 18 with its baseline at 14.
    _baseline = std::round(metrics.ascent() + (_lineHeight - metrics.height()) / 2);
    if (format.font.underline())
        _underline = {0, std::ceil(metrics.underlinePos()), 0,
                      std::max(std::round(metrics.lineWidth()), 1.0)};

    for (QStringView rest = text; !rest.isEmpty() && !isFull();) {
        const QStringView paragraph(rest.begin(), std::find_if(rest.begin(), rest.end(), isLineBreak));
        rest = rest.sliced(paragraph.size());
        // A CR LF pair is one break. A break at the very end adds no empty line, and mid() accepts
        // a rest that is already empty.
        rest = rest.mid(rest.startsWith(u"\r\n") ? 2 : 1);
        addParagraph(paragraph, rest.isEmpty(), format);
    }
}

void TextLines::addParagraph(QStringView text, bool isLast, const Format& format)
{
    const bool limited = _limit != NO_LIMIT;
    // A line that may not wrap still has to find out whether it fits.
    const auto wrapMode = format.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere
                          : limited    ? QTextOption::WrapAnywhere
                                       : QTextOption::NoWrap;
    const int limit = !limited ? NO_LIMIT : format.wraps ? _limit - count() : 1;
    const Paragraph paragraph(text, format, wrapMode, _room, nextIndent(format), limit);
    const bool complete = paragraph.endOfLines() == text.size();
    _brokenToFit |= !complete || paragraph.lineCount() > 1;

    for (int index = 0; index < paragraph.lineCount(); ++index) {
        const QTextLine line = paragraph.lineAt(index);
        const bool endsParagraph = index + 1 == paragraph.lineCount();
        // Cut when the paragraph itself goes on, or when it fills the last permitted line and
        // another follows: "one\ntwo" with a limit of 1 shows "one" and the indicator. The cut
        // starts again from all the text left, not just from this line's share.
        if (endsParagraph && (!complete || (count() + 1 == _limit && !isLast)))
            addCutLine(text.sliced(line.textStart()), format);
        else
            addLine(text.sliced(line.textStart(), line.textLength()).toString(), line);
    }
}

void TextLines::addCutLine(QStringView rest, const Format& format)
{
    const double indent = nextIndent(format);
    const double room = _room - QFontMetricsF(format.font).horizontalAdvance(format.indicator);
    const Paragraph fitting(rest, format, QTextOption::WrapAnywhere, room, indent, 1);
    const QString text = withoutTrailingSpace(rest.first(fitting.endOfLines())).toString() + format.indicator;
    // Laid out anew with the indicator, so that its glyphs are among the line's. The layout lives
    // only until the call returns, so addLine() must not keep the QTextLine.
    addLine(text, Paragraph(text, format, QTextOption::NoWrap, _room, indent, NO_LIMIT).lineAt(0));
    _truncated = _brokenToFit = true;
}

void TextLines::addLine(const QString& text, const QTextLine& line)
{
    const double width = std::ceil(line.x() + line.naturalTextWidth());
    _lines.push_back({withoutTrailingSpace(text).toString(),
                      text.isEmpty() ? QList<QGlyphRun>() : line.glyphRuns(), line.ascent(), width});
    _width = std::max(_width, width);
}

QString TextLines::text() const
{
    QStringList texts;
    for (const Line& line : _lines)
        texts.append(line.text);
    return texts.join('\n');
}

bool TextLines::holdFor(double width, int limit) const
{
    // Take lines made for 200 whose widest is 180. Unbroken, they hold for any width from 180 up;
    // broken, only up to 200, as more might fit on a line beyond that; broken and justified, only
    // for 200 itself.
    const bool wideEnough = width >= _width && (!_brokenToFit || (width <= _room && !_justified));
    // Another limit changes nothing if no line was cut or overran the room and all still fit: two
    // lines made with a limit of 3 hold for 2, but not for 1.
    const bool allLinesShow = !_truncated && _width <= _room && (limit == NO_LIMIT || limit >= count());
    return (width == _room || wideEnough) && (limit == _limit || allLinesShow);
}

void TextLines::paint(QPainter& painter, const QRectF& box, double alignment) const
{
    double top = box.top();
    for (const Line& line : _lines) {
        // A line wider than the box starts at its left edge whatever the alignment. Subtracting
        // the line's own ascent puts lines with taller fallback fonts on the common baseline.
        const QPointF origin(box.left() + std::round(std::max(box.width() - line.width, 0.0) * alignment),
                             top + _baseline - line.ascent);
        for (const QGlyphRun& glyphs : line.glyphs)
            painter.drawGlyphRun(origin, glyphs);
        if (_underline.height() > 0)
            painter.fillRect(_underline.translated(origin.x(), top + _baseline).adjusted(0, 0, line.width, 0),
                             painter.pen().color());
        top += _lineHeight;
    }
}

} // namespace platform
