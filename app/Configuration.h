#pragma once

#include "app/Namespace.h"
#include "framework/configuration/Configuration.h"

#include <array>

namespace orvane {

/// The app's server and directories.
class Configuration : public sarvint::Configuration {
    REFLECT(Configuration, "de.tessiform.orvane", sarvint::Configuration)

public:
    /// The major and the minor version of the server interface that the app speaks.
    static constexpr std::array API_VERSION{1, 0};

    /// Makes this the process's configuration. It must come before the first question to either class.
    static sarvint::Configuration& setup();

    // Both come from the deployment.
    static QString SERVER_IP();
    static QString SERVER_PORT();
    /// "host:443/OrvaneServer/": without a scheme, and ready for a command's path.
    static QString serverAddress();

protected:
    File basePath() override;
    File logPath() override;
};

} // namespace orvane
