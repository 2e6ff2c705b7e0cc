/*
 * Lists the network interfaces by walking the system's address list and folding the entries of one
 * name into one record.
 */
#include "platform/host/DesktopNetworkInfo.h"

#include "platform/runtime/core/Error.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

QString hardwareAddressOf(const sockaddr& address)
{
    const auto& link = reinterpret_cast<const sockaddr_ll&>(address);
    // The stated length can exceed the array, which has room for 8 bytes: a length of 20 is cut to
    // 8. Bytes 0a 1b 2c come out as 0A:1B:2C.
    const auto length = std::min<qsizetype>(link.sll_halen, sizeof link.sll_addr);
    return QByteArray(reinterpret_cast<const char*>(link.sll_addr), length).toHex(':').toUpper();
}

} // namespace

std::vector<NetworkInterface> DesktopNetworkInfo::findInterfaces() const
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        throw IOError("Cannot list the network interfaces: " + qt_error_string());
    // Frees the whole list on every way out, also when building a record throws.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    // An interface has an entry for each of its addresses.
    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const QString name = entry->ifa_name;
        auto known = std::ranges::find(interfaces, name, &NetworkInterface::name);
        if (known == interfaces.end()) {
            // The flags are read from the first entry of a name; later entries add at most the
            // hardware address.
            const bool active = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
            known = interfaces.insert(known, {.name = name, .displayName = name, .active = active});
        }
        // An entry may come without an address, so the pointer is tested before its family is
        // read.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_PACKET)
            known->hardwareAddress = hardwareAddressOf(*entry->ifa_addr);
    }
    return interfaces;
}

} // namespace platform
