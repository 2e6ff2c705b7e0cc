#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

#include <vector>

class QPainter;
class QTextLine;

namespace platform {

/// A plain text broken into lines and shaped, so that painting it only copies glyphs.
class TextLines {
public:
    struct Format {
        QFont font;
        /// Before the first line.
        double indent = 0;
        bool wraps = true;
        bool justified = false;
        /// Ends a line that is cut short.
        QString indicator;

        bool operator==(const Format&) const = default;
    };

    static constexpr int NO_LIMIT = 0;

    /// With a line limit, what does not fit is cut off, and only about as much as shows is looked at.
    TextLines(const QString& text, const Format& format, double width, int limit);

    int count() const { return static_cast<int>(_lines.size()); }
    double lineHeight() const { return _lineHeight; }
    /// In whole pixels. An empty text is one line high.
    QSizeF size() const { return {_width, _lineHeight * std::max(count(), 1)}; }
    bool isTruncated() const { return _truncated; }
    /// What shows, with a line feed between the lines.
    QString text() const;
    /// Whether composing anew would give these same lines.
    bool holdFor(double width, int limit) const;

    /// `alignment` is the share of a line's spare room that goes before it.
    void paint(QPainter& painter, const QRectF& box, double alignment) const;

private:
    struct Line {
        QString text;
        QList<QGlyphRun> glyphs;
        double ascent;
        double width;
    };

    void addParagraph(QStringView paragraph, bool isLast, const Format& format);
    void addCutLine(QStringView rest, const Format& format);
    void addLine(const QString& text, const QTextLine& line);
    double nextIndent(const Format& format) const { return _lines.empty() ? format.indent : 0; }
    bool isFull() const { return _limit != NO_LIMIT && count() >= _limit; }

    std::vector<Line> _lines;
    double _room;
    int _limit;
    double _lineHeight;
    double _baseline;
    /// Below the baseline; of no height for a text without one.
    QRectF _underline;
    double _width = 0;
    bool _justified;
    bool _truncated = false;
    bool _brokenToFit = false;
};

} // namespace platform
