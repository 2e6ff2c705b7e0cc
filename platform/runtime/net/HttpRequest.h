#pragma once

#include "platform/runtime/time/Clock.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace platform {

/// Names with their values, in the order they are sent. A name may come more than once.
using FormVariables = std::vector<std::pair<QString, QString>>;

/// As application/x-www-form-urlencoded, over UTF-8.
QByteArray encodeForm(const FormVariables& variables);

struct HttpRequest {
    QString url;
    FormVariables variables;
    /// The request fails when nothing moves for this long.
    Milliseconds idleTimeout = 30s;
};

} // namespace platform
