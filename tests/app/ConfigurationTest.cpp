#include "app/Configuration.h"

#include "platform/runtime/system/Device.h"
#include "tests/support/Testing.h"

using namespace rig;

TEST(AppConfiguration, KeepsFilesPrivateButLogsToTheMemoryCard)
{
    Device::current().os = "Linux 3.4.0";
    orvane::Configuration::setup();
    EXPECT_EQ(sarvint::Configuration::BasePath(), File::applicationStorageDirectory());
    EXPECT_EQ(sarvint::Configuration::LogPath().path(), "/mnt/sdcard/de.tessiform.orvane");
}
