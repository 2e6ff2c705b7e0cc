#include "framework/logic/system/SystemResources.h"

#include "framework/logic/basics/StringBuffer.h"
#include "framework/logic/network/NetworkResources.h"
#include "platform/runtime/core/Text.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/system/Device.h"
#include "platform/runtime/system/Memory.h"

#include <cmath>

namespace sarvint {
namespace {

constexpr double REFERENCE_DPI = 160;
constexpr double REFERENCE_DIAGONAL = 4.7;
/// A diagonal this many inches longer adds 1 to the scale.
constexpr double INCHES_PER_STEP = 8;

constexpr std::pair<const char*, OSType> OS_WORDS[]{
    {"Windows", OSType::WINDOWS}, {"Linux", OSType::LINUX}, {"Mac", OSType::MAC}, {"iPhone", OSType::IOS}};

constexpr std::pair<const char*, int> APPLE_DENSITIES[]{
    {DeviceName::IPAD_1, 132},   {DeviceName::IPAD_2, 132},   {DeviceName::IPAD_3, 264},
    {DeviceName::IPAD_4, 264},   {DeviceName::IPHONE_1, 163}, {DeviceName::IPHONE_3, 163},
    {DeviceName::IPHONE_4, 326}, {DeviceName::IPHONE_5, 326}};

const Descriptor& descriptor()
{
    static const auto& descriptor = *new Descriptor(Runtime::instance().descriptor());
    return descriptor;
}

double fontScaleOf(const Device& device)
{
    const double diagonal = std::hypot(device.screenSize.width(), device.screenSize.height()) / device.dpi;
    return device.dpi / REFERENCE_DPI + (diagonal - REFERENCE_DIAGONAL) / INCHES_PER_STEP;
}

/// The report is wanted when things already go wrong, so a section that fails shows why and the rest follows.
void appendSection(StringBuffer& report, const char* heading, QString (*content)())
{
    report.append(heading);
    try {
        report.append(content());
    } catch (const Error& error) {
        report.append(error.message());
    }
}

QString memoryFigures()
{
    return formatText("{0}/{1}/{2})", SystemResources::ProcessMemory(), SystemResources::FreeMemory(),
                      SystemResources::TotalMemory());
}

QString capabilityLines()
{
    QString lines;
    for (const auto& [name, value] : capabilities())
        lines += formatText("\n{0}: {1}", name, value);
    return lines;
}

} // namespace

QString SystemResources::ApplicationID()
{
    return descriptor().id;
}

QString SystemResources::ApplicationName()
{
    return descriptor().name;
}

QString SystemResources::ApplicationVersion()
{
    return descriptor().version;
}

bool SystemResources::AutoOrients()
{
    return descriptor().autoOrients;
}

platform::AspectRatio SystemResources::AspectRatio()
{
    return descriptor().aspectRatio;
}

QString SystemResources::RuntimeVersion()
{
    return runtimeVersion();
}

const DeviceInfo& SystemResources::DevInfo()
{
    static const auto& info = *new DeviceInfo;
    return info;
}

std::optional<QString> SystemResources::DevName()
{
    return DevInfo().name().name();
}

OSType SystemResources::OperationSystemType()
{
    for (const auto& [word, type] : OS_WORDS) {
        if (Device::current().os.contains(word))
            return type;
    }
    return OSType::UNKOWN;
}

qint64 SystemResources::ProcessMemory()
{
    return Memory::ofProcess();
}

qint64 SystemResources::FreeMemory()
{
    return Memory::free();
}

qint64 SystemResources::TotalMemory()
{
    return Memory::total();
}

int SystemResources::ScreenDPI()
{
    for (const auto& [name, density] : APPLE_DENSITIES) {
        if (DevName() == name)
            return density;
    }
    return Device::current().dpi;
}

int SystemResources::screenSize()
{
    static const int size =
        std::max(Device::current().screenSize.width(), Device::current().screenSize.height());
    return size;
}

double SystemResources::FontScale()
{
    static const double scale = fontScaleOf(Device::current());
    return scale;
}

QString SystemResources::SystemReport()
{
    StringBuffer report;
    report.append(formatText("{0}({1}) {2}", ApplicationName(), ApplicationID(), ApplicationVersion()));
    appendSection(report, "\n\nMemInfo (process/free/total) (", memoryFigures);
    report.append(formatText("\n\nFontScale: {0} screenDPI: {1}", FontScale(), ScreenDPI()));
    appendSection(report, "\n\n", NetworkResources::listNetworkInterfaces);
    appendSection(report, "\n", capabilityLines);
    return report.toString();
}

} // namespace sarvint
