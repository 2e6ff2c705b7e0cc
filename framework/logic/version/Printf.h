#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Value.h"

class QDateTime;

namespace sarvint {

/// A date as an argument of `printf`, or as a field of one.
Value printableDate(const QDateTime& date);

/// Fills in conversions of the form `%[(name)][width][.precision]letter`: s, d, f, o and x for texts and
/// numbers, and D, Y, y, m, H, I, p, c, M and S for dates. A width that begins with 0 pads with zeros. As
/// soon as the pattern holds a name, all values are fields of the first argument, a map. There is no escape,
/// and what is no conversion stays as it is.
QString printf(const QString& pattern, const ValueList& arguments = {});

} // namespace sarvint
