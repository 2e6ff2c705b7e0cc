#pragma once

#include <QString>

namespace platform {

/// The servers that this installation talks to. It starts with the values that were built in; the host, or a
/// test, changes them before the application starts.
struct Deployment {
    static Deployment& current();

    QString serverHost;
    int serverPort = 0;
    /// A further trusted certificate (PEM); empty for none.
    QString caFile;
    /// The push gateway; empty where push is unsupported.
    QString pushUrl;
};

} // namespace platform
