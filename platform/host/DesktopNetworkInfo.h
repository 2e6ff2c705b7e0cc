/*
 * Finds the host's network interfaces, or raises an IOError when they cannot be listed.
 */
#pragma once

#include "platform/runtime/system/NetworkInfo.h"

namespace platform {

class DesktopNetworkInfo : public NetworkInfo {
public:
    std::vector<NetworkInterface> findInterfaces() const override;
};

} // namespace platform
