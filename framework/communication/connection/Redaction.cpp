#include "framework/communication/connection/Redaction.h"

#include <QRegularExpression>

#include <algorithm>

namespace sarvint {
namespace {

QString hexDigits(char32_t value, int width)
{
    return QString::number(value, 16).rightJustified(width, '0');
}

/// The HTML names of the characters that a password may hold. A row names consecutive characters from its
/// first one on; a slash parts the names of one character.
struct NamedRun {
    char32_t first;
    const char* names;
};
constexpr NamedRun htmlNames[] = {
    {'\t', "Tab NewLine"},
    // A page may write a blank as an unbreakable one.
    {' ', "nbsp"},
    {'!', "excl quot/QUOT num dollar percnt amp/AMP apos lpar rpar ast/midast plus comma"},
    {'.', "period sol"},
    {':', "colon semi lt/LT equals gt/GT quest commat"},
    {'[', "lsqb/lbrack bsol rsqb/rbrack Hat lowbar/UnderBar grave/DiacriticalGrave"},
    {'{', "lcub/lbrace verbar/vert/VerticalLine rcub/rbrace"},
    {0x00a0, "nbsp/NonBreakingSpace iexcl cent pound curren yen brvbar sect uml/die/Dot/DoubleDot copy/COPY "
             "ordf laquo not shy reg/REG/circledR macr/strns deg plusmn/pm/PlusMinus sup2 sup3 "
             "acute/DiacriticalAcute micro para middot/centerdot/CenterDot cedil/Cedilla sup1 ordm raquo "
             "frac14 frac12/half frac34 iquest"},
    {0x00c0,
     "Agrave Aacute Acirc Atilde Auml Aring/angst AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute "
     "Icirc Iuml ETH Ntilde Ograve Oacute Ocirc Otilde Ouml times Oslash Ugrave Uacute Ucirc Uuml "
     "Yacute THORN szlig"},
    {0x00e0,
     "agrave aacute acirc atilde auml aring aelig ccedil egrave eacute ecirc euml igrave iacute icirc "
     "iuml eth ntilde ograve oacute ocirc otilde ouml divide/div oslash ugrave uacute ucirc uuml "
     "yacute thorn yuml"},
    {0x0152, "OElig oelig"},
    {0x0160, "Scaron scaron"},
    {0x0178, "Yuml"},
    {0x0192, "fnof"},
    {0x02c6, "circ"},
    {0x02dc, "tilde"},
    {0x0391, "Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota Kappa Lambda Mu Nu Xi Omicron Pi Rho"},
    {0x03a3, "Sigma Tau Upsilon Phi Chi Psi Omega"},
    {0x03b1, "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho sigmaf "
             "sigma tau upsilon phi chi psi omega"},
    {0x2002, "ensp emsp"},
    {0x2009, "thinsp"},
    {0x2010, "hyphen/dash"},
    {0x2013, "ndash mdash"},
    {0x2018, "lsquo rsquo sbquo"},
    {0x201c, "ldquo rdquo bdquo"},
    {0x2020, "dagger Dagger bull"},
    {0x2026, "hellip"},
    {0x2030, "permil"},
    {0x2032, "prime Prime"},
    {0x2039, "lsaquo rsaquo"},
    {0x203e, "oline"},
    {0x2044, "frasl"},
    {0x20ac, "euro"},
    {0x2122, "trade"},
};

QStringList htmlNamesOf(char32_t character)
{
    static const auto& names = *[] {
        auto* names = new QHash<char32_t, QStringList>;
        for (const auto& [first, run] : htmlNames) {
            char32_t next = first;
            for (const QString& some : QString::fromLatin1(run).split(' '))
                names->insert(next++, some.split('/'));
        }
        return names;
    }();
    return names.value(character);
}

/// The spellings that a character may have in a quoted request: as it is, percent-encoded (perhaps again),
/// as an HTML entity and as a JSON escape. An encoder may have touched some characters of a password and not
/// others, so each one may be spelt in its own way.
QString anySpelling(char32_t character)
{
    // The character itself and its HTML names keep their case, so that the password is not taken for a word
    // that differs in case, nor "&auml;" for "&Auml;". Only the escapes, whose digits and letters spell
    // codes, ignore it.
    const QString text = QString::fromUcs4(&character, 1);
    QStringList asWritten{QRegularExpression::escape(text)};
    for (const QString& name : htmlNamesOf(character))
        asWritten << '&' + name + ';';

    QStringList caseBlind;
    QString percent;
    for (const char byte : text.toUtf8())
        percent += "%(?:25)*" + hexDigits(static_cast<unsigned char>(byte), 2);
    caseBlind << percent << "&#0*" + QString::number(character) + ';'
              << "&#x0*" + hexDigits(character, 1) + ';';
    QString json;
    for (const QChar unit : text)
        json += R"(\\u)" + hexDigits(unit.unicode(), 4);
    caseBlind << json;

    static const QHash<char32_t, QStringList> others{
        {' ', {R"(\+)", "%(?:25)*2b"}}, // a query's blank, and that encoded again
        {'"', {R"(\\")"}},
        {'\\', {R"(\\\\)"}},
        {'/', {R"(\\/)"}},
        {'\n', {R"(\\n)"}},
        {'\r', {R"(\\r)"}},
        {'\t', {R"(\\t)"}},
    };
    caseBlind << others.value(character);

    QString spellings = "(?:" + asWritten.join('|');
    spellings += "|(?i:" + caseBlind.join('|') + "))";
    return spellings;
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
