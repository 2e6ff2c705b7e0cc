#pragma once

#include <QSize>
#include <QString>

namespace platform {

/// What the device says about itself. It starts with the profile that was built in; the host, or a test,
/// changes it before the application starts.
struct Device {
    static Device& current();

    /// Takes the size and the density from "WIDTHxHEIGHT@DPI". False, with nothing changed, for any other
    /// text and for figures that no screen has.
    [[nodiscard]] bool setScreen(const QString& description);

    /// In pixels, as the device is held at the start.
    QSize screenSize;
    int dpi = 0;
    /// Such as "Linux 6.1.0" or "iPhone OS 6.1 iPhone5,2".
    QString os;
    /// A language code without a region, such as "de".
    QString language;
    QString manufacturer;
};

} // namespace platform
