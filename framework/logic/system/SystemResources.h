#pragma once

#include "framework/logic/system/DeviceInfo.h"
#include "platform/runtime/Runtime.h"

namespace sarvint {

/// The families of operating systems. Android calls itself Linux, so ANDROID is never reported.
enum class OSType { UNKOWN = -1, ANDROID, WINDOWS, LINUX, IOS, MAC };

/// The one place that asks the platform about the application and the device.
class SystemResources {
public:
    SystemResources() = delete;

    // As the descriptor had them when the first was asked for.
    static QString ApplicationID();
    static QString ApplicationName();
    static QString ApplicationVersion();
    static bool AutoOrients();
    static platform::AspectRatio AspectRatio();

    /// Empty: the platform gives publishers no id.
    static QString PublisherID() { return {}; }
    static QString RuntimeVersion();

    static const DeviceInfo& DevInfo();
    /// None on Windows.
    static std::optional<QString> DevName();
    static OSType OperationSystemType();

    // In bytes.
    static qint64 ProcessMemory();
    static qint64 FreeMemory();
    static qint64 TotalMemory();

    /// The true density of the known Apple models, and the reported one of all others.
    static int ScreenDPI();
    /// The screen's longer side, in pixels. Worked out once.
    static int screenSize();
    /// Pixels per density-independent unit: 1 on a 4.7-inch screen of 160 dpi, more on a denser or a larger
    /// one. Worked out once.
    static double FontScale();

    /// All of the above and more, for an error mail. Never raises.
    static QString SystemReport();
};

} // namespace sarvint
