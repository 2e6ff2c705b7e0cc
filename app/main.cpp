/*
 * Starts the app on the desktop with its icon and factory function.
 */
#include "app/Orvane.h"
#include "app/ResourceAccess.h"
#include "platform/host/DesktopMain.h"

int main(int, char** argv)
{
    platform::runOnDesktop(argv[0], orvane::ResourceAccess::IMAGE_ICON, orvane::Orvane::create);
}
