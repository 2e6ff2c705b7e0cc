/*
 * Answers the framework's questions about server and directories from the current deployment and
 * from lazily filled paths.
 */
#include "app/Configuration.h"

#include "platform/runtime/system/Deployment.h"

namespace orvane {

sarvint::Configuration& Configuration::setup()
{
    // Hands over the type, not an object.
    return sarvint::Configuration::setup(typeOf<Configuration>());
}

QString Configuration::SERVER_IP()
{
    return Deployment::current().serverHost;
}

QString Configuration::SERVER_PORT()
{
    return QString::number(Deployment::current().serverPort);
}

QString Configuration::serverAddress()
{
    return SERVER_IP() + ':' + SERVER_PORT() + "/OrvaneServer/";
}

File Configuration::basePath()
{
    // Only an unset path gets the default, so one set earlier wins.
    if (!_basePath)
        setBasePath(File::applicationStorageDirectory());
    return *_basePath;
}

File Configuration::logPath()
{
    if (!_logPath)
        setLogPath(reachableDirectory());
    return *_logPath;
}

} // namespace orvane
