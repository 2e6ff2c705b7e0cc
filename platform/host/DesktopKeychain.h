#pragma once

#include "platform/runtime/store/Keychain.h"

namespace platform {

/// The keychain of the user's desktop session, with the application id as the name of the service.
class DesktopKeychain : public Keychain {
public:
    std::optional<QByteArray> read(const QString& name) override;
    bool write(const QString& name, const QByteArray& secret) override;
};

} // namespace platform
