#pragma once

#include "framework/Namespace.h"

#include <QString>

namespace sarvint {

/// The text without the queries of the requests that it quotes. A query carries the password, so whatever a
/// server or the HTTP client said passes through here before it is logged.
QString withoutQueries(QString text);

} // namespace sarvint
