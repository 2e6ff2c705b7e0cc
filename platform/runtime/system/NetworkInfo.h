#pragma once

#include <QString>

#include <vector>

namespace platform {

struct NetworkInterface {
    QString name;
    QString displayName;
    /// Such as "02:42:AC:11:00:02"; empty for an interface that has none.
    QString hardwareAddress;
    bool active = false;
};

/// A host service.
class NetworkInfo {
public:
    virtual ~NetworkInfo() = default;

    /// Raises an IOError when the system does not tell.
    virtual std::vector<NetworkInterface> findInterfaces() const = 0;
};

} // namespace platform
