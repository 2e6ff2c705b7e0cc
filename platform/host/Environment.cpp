/*
 * Checks the ORVANE_ variables and puts accepted values into the current Deployment or Device.
 * Each table row pairs a variable with a function that takes the text or returns false.
 * applyEnvironment walks the rows in order and turns the first refusal into a message; values
 * taken before it stay in place.
 */
#include "platform/host/Environment.h"

#include "platform/runtime/core/Text.h"
#include "platform/runtime/system/Deployment.h"
#include "platform/runtime/system/Device.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace platform {
namespace {

constexpr int HIGHEST_PORT = 65535;

bool takeServerHost(const QString& value)
{
    QUrl url;
    // setHost leaves the host empty when the value does not parse as one, which is how a port or
    // path is refused.
    url.setHost(value);
    if (url.host().isEmpty())
        return false;
    Deployment::current().serverHost = url.authority(QUrl::FullyEncoded); // an IPv6 address gets its brackets
    return true;
}

bool takeServerPort(const QString& value)
{
    // toInt gives 0 for text that is no number or overflows, so the lower bound refuses that too.
    const int port = value.toInt();
    if (port < 1 || port > HIGHEST_PORT)
        return false;
    Deployment::current().serverPort = port;
    return true;
}

bool takeCaFile(const QString& value)
{
    QFile file(value);
    if (!QFileInfo(value).isFile() || !file.open(QIODevice::ReadOnly)
        || !file.readAll().contains("CERTIFICATE-----"))
        return false;
    Deployment::current().caFile = value;
    return true;
}

bool takePushUrl(const QString& value)
{
    const QUrl url(value, QUrl::StrictMode);
    const bool isWeb = url.scheme() == "https" || url.scheme() == "http";
    // The token is appended to this URL as a path, which a query or fragment would swallow.
    if (!url.isValid() || !isWeb || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    Deployment::current().pushUrl = value;
    return true;
}

bool takeScreen(const QString& value)
{
    return Device::current().setScreen(value);
}

bool takeOs(const QString& value)
{
    // Line breaks are control characters, so this keeps the value to one line.
    if (!std::ranges::all_of(value,
                             [](QChar character) { return character.category() != QChar::Other_Control; }))
        return false;
    Device::current().os = value;
    return true;
}

struct Variable {
    const char* name;
    bool (*take)(const QString& value);
    const char* expectation;
};

constexpr Variable VARIABLES[]{
    {"ORVANE_SERVER_HOST", takeServerHost, "a host name or address, without scheme, port or path"},
    {"ORVANE_SERVER_PORT", takeServerPort, "a number from 1 to 65535"},
    {"ORVANE_CA_FILE", takeCaFile, "a readable file with a certificate in PEM form"},
    {"ORVANE_PUSH_URL", takePushUrl, "an https or http URL without a query"},
    {"ORVANE_SCREEN", takeScreen, "WIDTHxHEIGHT@DPI of a real screen, such as 540x960@240"},
    {"ORVANE_OS", takeOs, "one line of text"},
};

} // namespace

std::optional<QString> applyEnvironment()
{
    for (const auto& [name, take, expectation] : VARIABLES) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty() && !take(value))
            return formatText("{0} must be {1}.", name, expectation);
    }
    return std::nullopt;
}

} // namespace platform
