/*
 * Finds a result code by its text and prints it.
 */
#include "framework/communication/connection/ResultCode.h"

#include "platform/runtime/core/Text.h"

namespace sarvint {

ResultCode ResultCode::getObjectByCode(const QString& code)
{
    for (const Known& known : RESULT_CODES) {
        // The table's entry is returned, not the text received: "Auth_Error" gives id -5 with the
        // code "auth_error".
        if (code.compare(known.code, Qt::CaseInsensitive) == 0)
            return known;
    }
    // Keeps the received text, so that a log shows what came.
    return {RC_ID_UNKNOWN, "unknown result code: \"" + code + '"'};
}

QString ResultCode::toString() const
{
    return formatText("ResultCode{_id={0},_code={1}}", _id, _code);
}

} // namespace sarvint
