#include "framework/logic/network/NetworkResources.h"

#include "framework/logic/system/SystemResources.h"
#include "platform/runtime/core/Service.h"
#include "platform/runtime/logging/Logger.h"
#include "platform/runtime/system/NetworkInfo.h"

namespace sarvint {
namespace {

constexpr Logger logger("de.sarvint.logic.network::NetworkResources");

QString describeSource()
{
    return Service<NetworkInfo>::find() ? "Network information is supported by the runtime"
                                        : "Network information comes from the native extension";
}

std::vector<NetworkInterface> findInterfaces()
{
    if (const auto* info = Service<NetworkInfo>::find())
        return info->findInterfaces();
    return Type::byName(NetworkResources::EXTENSION_CLASS).create<NetworkInfo>()->findInterfaces();
}

QStringList describe(const NetworkInterface& interface)
{
    return {"active: " + toText(interface.active), "displayName: " + interface.displayName,
            "name: " + interface.name, "hwAddress: " + interface.hardwareAddress};
}

bool isActive(const QStringList& names)
{
    logger.debug("{0}", describeSource());
    for (const auto& interface : findInterfaces()) {
        if (interface.active && names.contains(interface.name, Qt::CaseInsensitive))
            return true;
        for (const QString& line : describe(interface))
            logger.info("{0}", line);
    }
    return false;
}

} // namespace

NetworkResources& NetworkResources::getInstance()
{
    static auto& instance = *new NetworkResources;
    return instance;
}

bool NetworkResources::isWiFiActive()
{
    return SystemResources::DevInfo().isWindowsDevice() || isActive({"en0", "en1", "wifi"});
}

bool NetworkResources::isMobileActive()
{
    return isActive({"pdp_ip0", "pdp_ip1", "pdp_ip2", "mobile"});
}

QString NetworkResources::listNetworkInterfaces()
{
    QString listing = describeSource() + '\n';
    for (const auto& interface : findInterfaces())
        listing += '\n' + describe(interface).join('\n');
    return listing;
}

} // namespace sarvint
