#include "framework/communication/connection/Redaction.h"

#include <QRegularExpression>

namespace sarvint {

QString withoutQueries(QString text)
{
    // A query starts at a question mark that opens no XML declaration, or, quoted on its own, is known by its
    // password. Quoted in decoded form it may hold blanks and quotes, so it reaches to the variable that
    // every command sends last when that is in sight.
    static const auto& query = *new QRegularExpression(
        R"((?:(?<!<)\?(?=[^\s"'<>])|(?<=[Pp]assword)(?:=|%3D))(?:.{0,1000}?eventClass=)?[^\s"'<>]*)");
    return text.remove(query);
}

} // namespace sarvint
