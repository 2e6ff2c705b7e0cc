/*
 * Resolves the audio module's play function at run time on each call, and only logs when there is
 * no sound.
 */
#include "platform/host/DesktopSound.h"

#include "platform/host/audio/Module.h"
#include "platform/runtime/logging/Logger.h"

#include <QCoreApplication>
#include <QLibrary>

namespace platform {

constexpr Logger logger("platform.host::DesktopSound");

void DesktopSound::play(const QString& asset)
{
    QLibrary module(QCoreApplication::applicationDirPath() + "/orvane-audio");
    // The header supplies just the type; a direct call would need the module at link time.
    const auto playAsset = reinterpret_cast<decltype(&orvanePlayAsset)>(module.resolve("orvanePlayAsset"));
    if (!playAsset)
        logger.warn("no sound: {0}", module.errorString());
    else if (!playAsset(asset))
        logger.info("no sound: there is no audio output");
}

} // namespace platform
