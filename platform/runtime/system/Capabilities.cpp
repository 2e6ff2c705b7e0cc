/*
 * Lists facts about the device, Qt and the build as name and value pairs, then adds one entry that
 * joins them all. The device's figures are read anew at each call, so a changed profile shows in
 * the next list.
 */
#include "platform/runtime/system/Capabilities.h"

#include "platform/runtime/system/Device.h"

#include <QGuiApplication>
#include <QSysInfo>
#include <QUrl>

namespace platform {
namespace {

#ifdef NDEBUG
// Follows NDEBUG, the macro that also turns off `assert`.
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

constexpr auto NOT_KNOWN = "";

// Values are encoded so that a '&' or '=' in them cannot pass for a separator: "Linux 6.1.0"
// becomes os=Linux%206.1.0. Names go in as they are, so they must need no encoding.
QString asQuery(const std::vector<Capability>& facts)
{
    QStringList pairs;
    for (const auto& [name, value] : facts)
        pairs << QString(name) + '=' + QUrl::toPercentEncoding(value.toString());
    return pairs.join('&');
}

} // namespace

std::vector<Capability> capabilities()
{
    const Device& device = Device::current();
    std::vector<Capability> facts{
        {"manufacturer", device.manufacturer},
        {"os", device.os},
        {"language", device.language},
        {"runtimeType", QGuiApplication::platformName()},
        {"runtimeVersion", runtimeVersion()},
        {"embeddedInReader", false},
        {"embeddedVideo", false},
        {"audio", true},
        {"audioVideoHardwareDisabled", NOT_KNOWN},
        {"accessibility", NOT_KNOWN},
        {"audioEncoder", false},
        {"mp3Decoder", false},
        {"printing", false},
        {"screenBroadcast", false},
        {"screenPlayback", false},
        {"streamingAudio", false},
        {"streamingVideo", false},
        {"videoEncoder", false},
        {"debugBuild", IS_DEBUG_BUILD},
        {"localFileReadingDisabled", false},
        {"screenColor", "color"},
        {"pixelAspectRatio", 1},
        {"screenDPI", device.dpi},
        {"screenWidth", device.screenSize.width()},
        {"screenHeight", device.screenSize.height()},
        {"touchScreen", NOT_KNOWN},
        {"inputMethodEditor", true},
        {"tls", true},
        {"highestH264Level", NOT_KNOWN},
        {"32BitProcesses", NOT_KNOWN},
        {"64BitProcesses", QSysInfo::currentCpuArchitecture().contains("64")},
    };
    // The text is built before the entry is added, so it does not contain itself. A fact added
    // after this line would be missing from it.
    facts.push_back({"serverString", asQuery(facts)});
    return facts;
}

QString runtimeVersion()
{
    // `qVersion` tells the Qt that is loaded at run time, which may differ from the one compiled
    // against.
    return QString("Qt ") + qVersion();
}

} // namespace platform
