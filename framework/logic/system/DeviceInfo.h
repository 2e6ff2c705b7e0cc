#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Error.h"

#include <optional>

namespace sarvint {

/// For a device whose name is not accepted. At present every name is.
struct UnknownDeviceNameException : Error {
    using Error::Error;
};

/// The model and kind of the device, read from its operating-system text.
class DeviceName {
public:
    static constexpr auto IPHONE_1 = "iphone1";
    static constexpr auto IPHONE_3 = "iphone3";
    static constexpr auto IPHONE_4 = "iphone4";
    static constexpr auto IPHONE_5 = "iphone5";
    static constexpr auto IPAD_1 = "ipad1";
    static constexpr auto IPAD_2 = "ipad2";
    static constexpr auto IPAD_3 = "ipad3";
    static constexpr auto IPAD_4 = "ipad4";

    DeviceName();

    /// One of the constants; for another model the whole operating-system text; none on Windows.
    const std::optional<QString>& name() const { return _name; }
    bool IOSDevice() const { return _iosDevice; }
    bool WindowsDevice() const { return _windowsDevice; }

    QString toString() const { return _name.value_or("null"); }

private:
    std::optional<QString> _name;
    bool _iosDevice = false;
    bool _windowsDevice = false;
};

class DeviceInfo {
public:
    const DeviceName& name() const { return _name; }
    bool isIOSDevice() const { return _name.IOSDevice(); }
    bool isWindowsDevice() const { return _name.WindowsDevice(); }
    /// Every device but the slower, and the unknown, iOS models.
    bool isPerformanceDevice() const;

    QString toString() const { return _name.toString(); }

private:
    DeviceName _name;
};

} // namespace sarvint
