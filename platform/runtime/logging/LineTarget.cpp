#include "platform/runtime/logging/LineTarget.h"

#include <QDateTime>
#include <QScopedValueRollback>

#include <cstdio>

namespace platform {
namespace {

constexpr std::array TOKENS{"{dateUTC}", "{logTime}", "{logLevel}", "{name}", "{atPerson}", "{message_dqt}"};
constexpr std::array LEVEL_NAMES{"DEBUG", "INFO", "WARN", "ERROR", "FATAL"};

bool isControl(QChar character)
{
    const auto category = character.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph;
}

QString escaped(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        switch (character.unicode()) {
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        case '"': result += "\\\""; break;
        case '\\': result += "\\\\"; break;
        default:
            if (isControl(character))
                result += QString::asprintf("\\u%04X", character.unicode());
            else
                result += character;
        }
    }
    return result;
}

} // namespace

LineTarget::LineTarget(QString format) : _pattern(std::move(format))
{
    for (std::size_t index = 0; index < TOKENS.size(); ++index)
        _pattern.replace(TOKENS[index], '{' + QString::number(index) + '}');
}

void LineTarget::log(const QString& loggerName, LogLevel level, const QString& message)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    writeLine(substitute(_pattern, {now.date().toString(Qt::ISODate), now.time().toString(Qt::ISODateWithMs),
                                    LEVEL_NAMES[static_cast<std::size_t>(level)], escaped(loggerName), "",
                                    '"' + escaped(message) + '"'}));
}

void ConsoleTarget::writeLine(const QString& line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

void TextFieldTarget::writeLine(const QString& line)
{
    _lines << line;
    if (_lines.size() > MAX_LINES)
        _lines.removeFirst();

    // Showing the text may itself be logged.
    if (_announcing)
        return;
    const QScopedValueRollback announcing(_announcing, true);
    dispatchEvent(Event::CHANGE);
}

} // namespace platform
