#pragma once

#include "framework/Namespace.h"

#include <QStringList>

namespace sarvint {

/// The text without the queries of the requests that it quotes, nor the passwords given. A query carries the
/// password, so whatever a server or the HTTP client said passes through here before it is logged; the
/// passwords that the request sent are the surest to go, since only they are found where a cut cannot tell
/// how far a password reaches.
QString withoutQueries(QString text, const QStringList& passwords = {});

/// The text without the passwords given, wherever they stand: as they are, percent-encoded (once or more),
/// or written as an HTML page or a JSON string would write them.
QString withoutPasswords(QString text, QStringList passwords);

} // namespace sarvint
