/*
 * Writes form variables as one string of encoded pairs, in their given order.
 */
#include "platform/runtime/net/HttpRequest.h"

#include <QByteArrayList>

namespace platform {
namespace {

QByteArray encode(const QString& text)
{
    // A literal plus is already `%2B` when spaces become plus signs: `a b+c` gives `a+b%2Bc`.
    return text.toUtf8().toPercentEncoding(" ").replace(' ', '+');
}

} // namespace

QByteArray encodeForm(const FormVariables& variables)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : variables)
        pairs << encode(name) + '=' + encode(value);
    return pairs.join('&');
}

} // namespace platform
