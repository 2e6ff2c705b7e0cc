/*
 * Pairs a numeric id with a text code. The known codes are compile-time constants, which
 * getObjectByCode() searches by text and which convert to a ResultCode where one is needed.
 */
#pragma once

#include "framework/Namespace.h"

#include <QString>

#include <array>
#include <limits>

namespace sarvint {

/// How a command ended, in the server's words or the transport's.
class ResultCode {
public:
    // A plain pair that can be constexpr inside the class, where ResultCode itself is still
    // incomplete.
    struct Known {
        int id;
        const char* code;
    };

    static constexpr Known RC_OK{0, "ok"};
    static constexpr Known RC_FAILED{-1, "failed"};
    static constexpr Known RC_IO_ERROR{-2, "io_error"};
    static constexpr Known RC_SECURITY_ERROR{-3, "security_error"};
    static constexpr Known RC_INVALID_MESSAGE_FORMAT{-4, "invalid_message_format"};
    static constexpr Known RC_AUTH_ERROR{-5, "auth_error"};
    static constexpr Known RC_ACCOUNT_EXISTS{-6, "account_exists"};
    static constexpr Known RC_PHONE_NUMBER_EXISTS{-7, "phonenumber_exists"};
    static constexpr Known RC_BREVALIS_CONNECTION_EXCEPTION{-8, "Brevalis_ConnectionException"};
    static constexpr Known RC_PASSWORD_RESET_ACCOUNT_NOT_EXISTS{-9, "PASS_RESET_NOT_EXISTING_ACCOUNT"};

    // getObjectByCode() searches only this array, so a new constant must be added here too, or its
    // text counts as unknown.
    static constexpr std::array RESULT_CODES{RC_OK,
                                             RC_FAILED,
                                             RC_IO_ERROR,
                                             RC_SECURITY_ERROR,
                                             RC_INVALID_MESSAGE_FORMAT,
                                             RC_AUTH_ERROR,
                                             RC_ACCOUNT_EXISTS,
                                             RC_PHONE_NUMBER_EXISTS,
                                             RC_BREVALIS_CONNECTION_EXCEPTION,
                                             RC_PASSWORD_RESET_ACCOUNT_NOT_EXISTS};
    // The lowest int, far from the known ids, which run from 0 down to -9.
    static constexpr int RC_ID_UNKNOWN = std::numeric_limits<int>::min();

    // Implicit on purpose of use: a constant such as RC_OK can be returned or compared as a
    // ResultCode.
    ResultCode(Known known) : ResultCode(known.id, known.code) {}

    /// Ignores case. Any other text gives a code that equals none of the known ones.
    static ResultCode getObjectByCode(const QString& code);

    int id() const { return _id; }
    const QString& code() const { return _code; }

    QString toString() const;
    // Compares id and text, the text with its case. Two unknown codes share an id but differ if
    // their texts do.
    bool operator==(const ResultCode&) const = default;

private:
    // Private, so other classes get a code only from a Known or from getObjectByCode().
    ResultCode(int id, QString code) : _id(id), _code(std::move(code)) {}

    int _id;
    QString _code;
};

} // namespace sarvint
