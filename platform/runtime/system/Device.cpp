/*
 * Builds the device's profile at the first use, from the build settings and, for what they leave
 * open, from the host system. `setScreen` checks the built-in screen text just as it checks a
 * later one.
 */
#include "platform/runtime/system/Device.h"

#include "BuildSettings.h"
#include "platform/runtime/core/Error.h"
#include "platform/runtime/locale/Locale.h"

#include <QSysInfo>

namespace platform {
namespace {

constexpr int SHORTEST_SIDE = 100;
constexpr int LONGEST_SIDE = 8192;
constexpr int LOWEST_DPI = 50;
constexpr int HIGHEST_DPI = 1000;

QString hostOs()
{
    const QString kernel = QSysInfo::kernelType();
    // "linux" and "6.1.0" become "Linux 6.1.0".
    return kernel.left(1).toUpper() + kernel.mid(1) + ' ' + QSysInfo::kernelVersion();
}

Device builtInProfile()
{
    Device device{.os = *settings::OS ? settings::OS : hostOs(),
                  .language = Locale::current().language(),
                  .manufacturer = QSysInfo::prettyProductName()};
    if (!device.setScreen(settings::SCREEN))
        throw ArgumentError("The build setting ORVANE_SCREEN is malformed.");
    return device;
}

} // namespace

Device& Device::current()
{
    // If the profile throws, nothing is stored, and the next call tries again.
    static auto& device = *new Device(builtInProfile());
    return device;
}

bool Device::setScreen(const QString& description)
{
    // "1080x1920@420" splits into 1080, 1920 and 420. A part that is missing or no number becomes
    // 0, which the limits below refuse; so does "10x20x30", whose height reads "20x30".
    const QString size = description.section('@', 0, 0);
    const int width = size.section('x', 0, 0).toInt();
    const int height = size.section('x', 1).toInt();
    const int density = description.section('@', 1).toInt();
    if (std::min(width, height) < SHORTEST_SIDE || std::max(width, height) > LONGEST_SIDE
        || density < LOWEST_DPI || density > HIGHEST_DPI)
        return false;

    screenSize = {width, height};
    dpi = density;
    return true;
}

} // namespace platform
