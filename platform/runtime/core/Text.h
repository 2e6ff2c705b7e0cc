#pragma once

#include "platform/runtime/core/Value.h"

#include <QString>
#include <QStringList>

#include <concepts>

namespace platform {

/// The text form of anything that a Value takes, of anything with a `toString` or a pointer to that, and of
/// what a function without arguments returns.
template<class T>
QString toText(const T& value)
{
    if constexpr (std::invocable<const T&>)
        return toText(value());
    else if constexpr (requires { value.toString(); })
        return value.toString();
    else if constexpr (requires { value->toString(); })
        return value ? value->toString() : "null";
    else
        return Value(value).toString();
}

/// Replaces "{0}", "{1}" and so on. A placeholder without an argument stays, and so does one inside an
/// argument.
QString substitute(const QString& pattern, const QStringList& arguments);

template<class... Arguments>
QString formatText(const QString& pattern, const Arguments&... arguments)
{
    return substitute(pattern, {toText(arguments)...});
}

} // namespace platform
