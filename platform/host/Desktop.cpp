/*
 * Turns the process into a desktop host in a fixed order: settings from the environment, then exit
 * signals, then services.
 */
#include "platform/host/Desktop.h"

#include "platform/host/DesktopKeychain.h"
#include "platform/host/DesktopNetworkInfo.h"
#include "platform/host/DesktopPush.h"
#include "platform/host/DesktopSound.h"
#include "platform/host/DesktopUrlLauncher.h"
#include "platform/host/Environment.h"
#include "platform/host/ExitSignals.h"
#include "platform/runtime/core/Service.h"

#include <cstdio>

namespace platform {
namespace {

// Each object is registered under its interface, so code that asks for Service<Keychain> never
// names the desktop class.
void installServices()
{
    Service<Keychain>::install(std::make_shared<DesktopKeychain>());
    Service<NetworkInfo>::install(std::make_shared<DesktopNetworkInfo>());
    Service<UrlLauncher>::install(std::make_shared<DesktopUrlLauncher>());
    Service<PushExtension>::install(std::make_shared<DesktopPush>());
    Service<SoundPlayer>::install(std::make_shared<DesktopSound>());
}

} // namespace

bool installDesktop()
{
    // Checked first, so a malformed variable ends the call before a signal handler or service is
    // in place.
    if (const auto complaint = applyEnvironment()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(*complaint));
        return false;
    }
    exitOnSignals();
    installServices();
    return true;
}

} // namespace platform
