/*
 * Checks how the operating system text, the reported screen and the installed services shape what
 * SystemResources and DeviceInfo tell. The tests write to process-wide objects such as
 * Device::current() and Runtime::instance(), then read the outcome through static calls, so the
 * setting has to come before the reading.
 */
#include "framework/logic/system/SystemResources.h"

#include "platform/host/DesktopNetworkInfo.h"
#include "platform/runtime/core/Service.h"
#include "platform/runtime/system/Device.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace sarvint;
using testing::ContainsRegex;

TEST(SystemResources, ReadsTheDeviceFromTheOperatingSystemText)
{
    // An unlisted model such as iPhone7,2 keeps the whole text as its name. "Linux on Windows"
    // counts as Windows, so the leading word does not decide alone. iPad3,4 is an iOS device
    // although its type is UNKOWN.
    const struct {
        const char* os;
        OSType type;
        const char* name;
        bool ios;
        bool fast;
    } cases[]{
        {"iPhone OS 6.1 iPhone5,2", OSType::IOS, "iphone5", true, true},
        {"iPhone OS 4.0 iPhone2,1", OSType::IOS, "iphone3", true, false},
        {"iPhone OS 5.0 iPhone3,1", OSType::IOS, "iphone4", true, false},
        {"iPhone OS 8.0 iPhone7,2", OSType::IOS, "iPhone OS 8.0 iPhone7,2", true, false},
        {"iPad3,4", OSType::UNKOWN, "ipad3", true, true},
        {"Linux on Windows", OSType::WINDOWS, "null", false, true},
        {"Linux 3.4.0", OSType::LINUX, "Linux 3.4.0", false, true},
        {"Mac OS 10.8", OSType::MAC, "Mac OS 10.8", false, true},
    };
    for (const auto& [os, type, name, ios, fast] : cases) {
        SCOPED_TRACE(os);
        Device::current().os = os;
        const DeviceInfo info;
        EXPECT_EQ(SystemResources::OperationSystemType(), type);
        EXPECT_EQ(info.toString(), name);
        EXPECT_EQ(info.isIOSDevice(), ios);
        EXPECT_EQ(info.isWindowsDevice(), type == OSType::WINDOWS);
        EXPECT_EQ(info.isPerformanceDevice(), fast);
    }
}

TEST(SystemResources, TheFontScaleFollowsTheReportedScreenAndThenStays)
{
    Device::current().os = "iPad3,4";
    ASSERT_TRUE(Device::current().setScreen("800x1280@160"));
    // The density in the screen text, 160, is not what comes back for this iPad; the size is the
    // longer side of 800x1280.
    EXPECT_EQ(SystemResources::ScreenDPI(), 264);
    EXPECT_EQ(SystemResources::screenSize(), 1280);
    EXPECT_NEAR(SystemResources::FontScale(), 1.5917, 0.0001);

    // The scale is worked out once and kept, so a different screen no longer moves it.
    ASSERT_TRUE(Device::current().setScreen("640x1136@326"));
    EXPECT_NEAR(SystemResources::FontScale(), 1.5917, 0.0001);
}

TEST(SystemResources, TheReportGoesOnAfterASectionThatFails)
{
    // No NetworkInfo is installed by this test yet, so that section turns into the "is not
    // defined" line and the manufacturer section must still follow.
    Runtime::instance().setDescriptor({.id = "the.id", .name = "Name", .version = "2.1"});
    EXPECT_THAT(SystemResources::SystemReport().toStdString(),
                ContainsRegex("^Name\\(the.id\\) 2.1\n\n"
                              "MemInfo \\(process/free/total\\) \\([0-9]+/[1-9][0-9]+/[1-9][0-9]+\\)\n\n"
                              "FontScale: [0-9.]+ screenDPI: [0-9]+\n\n"
                              "Type [^ ]+ is not defined.\n\n"
                              "manufacturer: .*\nserverString: [^\n]+$"));

    // With the service in place the same report lists the interfaces; "lo" is the loopback's name
    // on Linux.
    Service<NetworkInfo>::install(std::make_shared<DesktopNetworkInfo>());
    EXPECT_THAT(SystemResources::SystemReport().toStdString(), ContainsRegex("\nname: lo\n"));
}
