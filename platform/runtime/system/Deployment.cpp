/*
 * Fills one changeable Deployment from the build settings at the first call and returns that same
 * object from then on; it is never destroyed.
 */
#include "platform/runtime/system/Deployment.h"

#include "BuildSettings.h"

namespace platform {

Deployment& Deployment::current()
{
    // A port text that is not a number becomes 0.
    static auto& deployment = *new Deployment{.serverHost = settings::SERVER_HOST,
                                              .serverPort = QString(settings::SERVER_PORT).toInt(),
                                              .caFile = settings::CA_FILE,
                                              .pushUrl = settings::PUSH_URL};
    return deployment;
}

} // namespace platform
