#pragma once

#include <QString>

namespace platform {

/// A host service: hands a mail, telephone or web link to the program that the user has for it.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;

    /// Does not wait, and does not learn whether a program took the link.
    virtual void open(const QString& url) = 0;
};

} // namespace platform
