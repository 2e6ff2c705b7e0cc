/*
 * Expands a pattern in one pass from left to right. A regular expression finds the conversions,
 * each is unpacked into a Match, replacement() turns its value into text, and the literal text
 * between the conversions is copied along. Values come by position, or by name once the pattern
 * holds a name. Dates travel as a Value around a Date object, and replacement() looks for that
 * object to tell a date from other values.
 */
#include "framework/logic/version/Printf.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace sarvint {
namespace {

constexpr std::size_t MAX_CONVERSIONS = 10001;
constexpr int MAX_PRECISION = 100;

struct Date : Object {
    explicit Date(const QDateTime& time) : time(time.toLocalTime()) {}

    QString toString() const override { return QLocale::system().toString(time); }

    QDateTime time;
};

/// One conversion in a pattern.
struct Match {
    // Group 4 is the only mandatory group of the conversion pattern, so it has a character to
    // take. The other groups are empty strings when the pattern leaves them out.
    explicit Match(const QRegularExpressionMatch& found)
        : start(found.capturedStart()),
          end(found.capturedEnd()),
          name(found.captured(1)),
          width(found.captured(2)),
          precision(found.captured(3)),
          letter(found.captured(4).front().toLatin1())
    {
    }

    qsizetype start;
    qsizetype end;
    QString name;
    QString width;
    QString precision;
    char letter;
};

// Gives 1 or 0 for a bool, 0 for blank text, and NaN for text that is no number, which the callers
// have to handle.
double numberOf(const Value& value)
{
    if (value.isNumber())
        return value.as<double>();
    if (value.isBool())
        return value.as<bool>();
    const QString text = value.toString().trimmed();
    bool isNumber = true;
    const double number = text.isEmpty() ? 0 : text.toDouble(&isNumber);
    return isNumber ? number : NAN;
}

/// Cut toward zero, and wrapped around to 32 bits.
std::int32_t integerOf(const Value& value)
{
    const double number = numberOf(value);
    if (!std::isfinite(number))
        return 0;
    // The remainder fits into 64 bits whatever the size of the number, and narrowing then wraps
    // it: 4294967297 becomes 1, and 3000000000 becomes -1294967296.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

QString fixedPoint(const Value& value, const QString& precision)
{
    if (precision.isEmpty())
        return value.toString();
    const double number = numberOf(value);
    // Read as a double and capped before the cast, because the pattern allows precisions of any
    // length, which may not fit an int. A precision of 250 yields 100 decimals.
    const auto decimals = static_cast<int>(std::min<double>(precision.toDouble(), MAX_PRECISION));
    return std::isfinite(number) ? QString::number(number, 'f', decimals) : Value(number).toString();
}

QString datePart(char letter, const Date& value)
{
    const QDate date = value.time.date();
    const QTime time = value.time.time();
    switch (letter) {
    case 'D': return QString::number(date.day());
    case 'Y': return QString::number(date.year());
    case 'y': return QString::number(date.year()).mid(2, 2);
    case 'm': return QString::number(date.month());
    case 'H': return QString::number(time.hour());
    // Maps 0 to 12, 12 to 12 and 13 to 1: (13 + 11) % 12 + 1.
    case 'I': return QString::number((time.hour() + 11) % 12 + 1);
    case 'p': return time.hour() >= 12 ? "p.m" : "a.m";
    case 'c': return value.toString();
    case 'M': return QString::number(time.minute());
    case 'S': return QString::number(time.second());
    default: return {};
    }
}

QString replacement(const Match& match, const Value& value)
{
    const auto padded = [&](const QString& text) {
        // Without a width, toInt() gives 0 and nothing is padded. Text longer than the width is
        // kept whole. 42 becomes 00042 with the width 05.
        return text.rightJustified(match.width.toInt(), match.width.startsWith('0') ? '0' : ' ');
    };
    switch (match.letter) {
    case 's': return padded(value.toString());
    case 'f': return padded(fixedPoint(value, match.precision));
    case 'd': return padded(QString::number(integerOf(value)));
    case 'o': return "0" + QString::number(integerOf(value), 8);
    case 'x': return "0x" + QString::number(integerOf(value), 16);
    // A letter without a case of its own, given a value that is no date, yields empty text, so the
    // conversion disappears from the result.
    default: return value.object<Date>() ? datePart(match.letter, *value.object<Date>()) : QString();
    }
}

} // namespace

Value printableDate(const QDateTime& date)
{
    return std::make_shared<Date>(date);
}

QString printf(const QString& pattern, const ValueList& arguments)
{
    static const QRegularExpression anyName(R"(%\( *\w+ *\))");
    // A width has at most two digits, so "%100d" is no conversion and stays in the text.
    static const QRegularExpression conversion(
        R"(%(?:\((\w{2,})\))?(\d{1,2})?(?:\.(\d+))?([sxofabcdhijmpuwyzSXOFABCDHIJMPUWYZ]))");

    const auto argument = [&](std::size_t index) {
        return index < arguments.size() ? arguments[index] : Value();
    };
    const bool named = pattern.contains(anyName);
    ValueMap fields = named && argument(0).isMap() ? argument(0).as<ValueMap>() : ValueMap();
    fields.erase(QString()); // a conversion without a name has no field

    QString text;
    qsizetype copied = 0;
    auto matches = conversion.globalMatch(pattern);
    // Conversions beyond the limit are not replaced; they stay as text in the rest that is
    // appended at the end.
    for (std::size_t index = 0; index < MAX_CONVERSIONS && matches.hasNext(); ++index) {
        const Match match(matches.next());
        // A missing value is treated as empty text, so s prints nothing and d prints 0.
        const Value value = named ? fields[match.name] : argument(index);
        // In "v%02d!" with 7, the match spans 1 to 5: this adds "v" and "07", and the final return
        // adds "!".
        text += pattern.mid(copied, match.start - copied) + replacement(match, value.isNull() ? "" : value);
        copied = match.end;
    }
    return text + pattern.mid(copied);
}

} // namespace sarvint
