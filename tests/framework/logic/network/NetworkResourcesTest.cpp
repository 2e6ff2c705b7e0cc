#include "framework/logic/network/NetworkResources.h"

#include "platform/runtime/core/Service.h"
#include "platform/runtime/system/Device.h"
#include "platform/runtime/system/NetworkInfo.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace sarvint;

namespace {

class NativeNetworkInfo : public Object, public NetworkInfo {
    REFLECT(NativeNetworkInfo, "de.sarvint.extensions.network", Object)
public:
    std::vector<NetworkInterface> findInterfaces() const override
    {
        return {{"wifi", "Wireless", "0A:0B", false}, {"PDP_IP1", "Cellular", "", true}};
    }
};

} // namespace

TEST(NetworkResources, LooksForAnActiveInterfaceAndLogsTheOthers)
{
    Service<NetworkInfo>::install(std::make_shared<NativeNetworkInfo>());
    EXPECT_FALSE(NetworkResources::isWiFiActive());

    const LogCapture log;
    EXPECT_TRUE(NetworkResources::isMobileActive());
    EXPECT_THAT(log.lines().mid(1), ElementsAre("info: active: false", "info: displayName: Wireless",
                                                "info: name: wifi", "info: hwAddress: 0A:0B"));
}

TEST(NetworkResources, FallsBackOnTheExtension)
{
    Device::current().os = "Windows 7";
    EXPECT_TRUE(NetworkResources::isWiFiActive());
    EXPECT_THROW(NetworkResources::isMobileActive(), ReferenceError);

    registerTypes<NativeNetworkInfo>();
    EXPECT_EQ(NetworkResources::listNetworkInterfaces(),
              "Network information comes from the native extension\n"
              "\nactive: false\ndisplayName: Wireless\nname: wifi\nhwAddress: 0A:0B"
              "\nactive: true\ndisplayName: Cellular\nname: PDP_IP1\nhwAddress: ");
}
