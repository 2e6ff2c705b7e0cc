#include "framework/communication/connection/Redaction.h"

#include <QRegularExpression>

namespace sarvint {

QString withoutQueries(QString text)
{
    // A password is cut out first, on its own, as a decoded one may hold blanks, line breaks, quotes and
    // ampersands. Encoded (its "=" encoded too) it ends with the word. Else it reaches to the command number
    // that every command sends after its own variables, and to the end of the text when that number is not in
    // sight: a cut quote gives no other end that is sure.
    static const auto& password = *new QRegularExpression(
        R"((?<=password)(?:%(?:25)*3D[^\s"'<>]*|=(?:.*&(?:amp;)?cmdId=[^\s"'<>]*|.*)))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A query starts at a question mark that opens no XML declaration. Quoted in decoded form it may hold
    // blanks and quotes, so it reaches to the variable that every command sends last when that is in sight.
    static const auto& query =
        *new QRegularExpression(R"((?<!<)\?(?=[^\s"'<>])(?:.{0,1000}?eventClass=)?[^\s"'<>]*)");
    return text.remove(password).remove(query);
}

} // namespace sarvint
