#include "framework/communication/connection/Redaction.h"

#include <QRegularExpression>

#include <algorithm>

namespace sarvint {
namespace {

QString hexDigits(char32_t value, int width)
{
    return QString::number(value, 16).rightJustified(width, '0');
}

/// The spellings that a character may have in a quoted request: as it is, percent-encoded (perhaps again),
/// as an HTML entity and as a JSON escape. An encoder may have touched some characters of a password and not
/// others, so each one may be spelt in its own way.
QString anySpelling(char32_t character)
{
    const QString text = QString::fromUcs4(&character, 1);
    QStringList spellings{QRegularExpression::escape(text)};
    QString percent;
    for (const char byte : text.toUtf8())
        percent += "%(?:25)*" + hexDigits(static_cast<unsigned char>(byte), 2);
    spellings << percent << "&#0*" + QString::number(character) + ';'
              << "&#x0*" + hexDigits(character, 1) + ';';
    QString json;
    for (const QChar unit : text)
        json += R"(\\u)" + hexDigits(unit.unicode(), 4);
    spellings << json;

    static const QHash<char32_t, QStringList> others{
        {' ', {R"(\+)", "%(?:25)*2b"}}, // a query's blank, and that encoded again
        {'&', {"&amp;"}},
        {'<', {"&lt;"}},
        {'>', {"&gt;"}},
        {'"', {"&quot;", R"(\\")"}},
        {'\'', {"&apos;"}},
        {'\\', {R"(\\\\)"}},
        {'/', {R"(\\/)"}},
        {'\n', {R"(\\n)"}},
        {'\r', {R"(\\r)"}},
        {'\t', {R"(\\t)"}},
    };
    spellings << others.value(character);
    // Only the escapes ignore case, so the password itself is not taken for a word that differs in case.
    return "(?:" + spellings.takeFirst() + "|(?i:" + spellings.join('|') + "))";
}

QString withoutPassword(QString text, const QString& password)
{
    QString pattern;
    for (const char32_t character : password.toUcs4())
        pattern += anySpelling(character);
    // Qt's warning about an invalid expression would quote it, and with it the password.
    const QRegularExpression expression(pattern);
    return expression.isValid() ? text.remove(expression) : text;
}

} // namespace

QString withoutPasswords(QString text, QStringList passwords)
{
    // The longest goes first, so that one holding another goes whole. An empty one would match everywhere.
    passwords.removeAll(QString());
    std::ranges::sort(passwords, [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& password : passwords)
        text = withoutPassword(std::move(text), password);
    return text;
}

QString withoutQueries(QString text, const QStringList& passwords)
{
    // The passwords go first: the cut below may end inside one, and then the rest of it would no longer be
    // found.
    text = withoutPasswords(std::move(text), passwords);

    // A quoted password is cut out on its own, before the query, as a decoded one may hold blanks, line
    // breaks, quotes and ampersands; so may one whose "=" an HTML page or a JSON string spells otherwise.
    // Percent-encoded (its "=" too) it ends with the word. Else it reaches to the command number that every
    // command sends after its own variables, and to the end of the text when that number is not in sight: a
    // cut quote gives no other end that is sure.
    static const auto& password = *new QRegularExpression(
        R"((?<=password)(?:%(?:25)*3D[^\s"'<>]*|(?:=|&#0*61;|&#x0*3D;|\\u003D))"
        R"((?:.*(?:&(?:amp;)?|&#0*38;|&#x0*26;|\\u0026)cmdId(?:=|&#0*61;|&#x0*3D;|\\u003D)[^\s"'<>]*|.*)))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A query starts at a question mark that opens no XML declaration. Quoted in decoded form it may hold
    // blanks and quotes, so it reaches to the variable that every command sends last when that is in sight.
    static const auto& query =
        *new QRegularExpression(R"((?<!<)\?(?=[^\s"'<>])(?:.{0,1000}?eventClass=)?[^\s"'<>]*)");
    return text.remove(password).remove(query);
}

} // namespace sarvint
