#pragma once

#include "framework/Namespace.h"

#include <QString>

namespace sarvint {

/// The device's network interfaces, from the host's NetworkInfo service. A host without one can register a
/// class named EXTENSION_CLASS that implements NetworkInfo; with neither, asking raises a ReferenceError.
class NetworkResources {
public:
    static constexpr auto EXTENSION_CLASS = "de.sarvint.extensions.network::NativeNetworkInfo";

    static NetworkResources& getInstance();
    NetworkResources(const NetworkResources&) = delete;

    /// Always true on Windows.
    static bool isWiFiActive();
    static bool isMobileActive();
    static QString listNetworkInterfaces();

private:
    NetworkResources() = default;
};

} // namespace sarvint
