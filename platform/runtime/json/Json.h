#pragma once

#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Value.h"

namespace platform {

struct JsonError : Error {
    using Error::Error;
};

/// Reads one JSON value of any kind: an object becomes a ValueMap, an array a ValueList. Raises a JsonError,
/// which does not quote the text, for a malformed or absurdly nested one.
Value parseJson(const QString& text);

} // namespace platform
