/*
 * Checks where the app's configuration puts its files when the system string names Linux: its own
 * data in the application storage directory, its log on the memory card's path.
 */
#include "app/Configuration.h"

#include "framework/logic/logging/LogSetup.h"
#include "platform/runtime/system/Device.h"
#include "tests/support/Testing.h"

#include <QStandardPaths>

using namespace rig;

TEST(AppConfiguration, KeepsFilesPrivateButLogsToTheMemoryCard)
{
    Device::current().os = "Linux 3.4.0";
    orvane::Configuration::setup();
    EXPECT_EQ(sarvint::Configuration::BasePath(), File::applicationStorageDirectory());
    EXPECT_EQ(sarvint::Configuration::LogPath().path(), "/mnt/sdcard/de.tessiform.orvane");
}

TEST(AppConfiguration, AFreshInstallationHasTheFolderForTheLogMarker)
{
    Device::current().os = "Linux 3.4.0";
    orvane::Configuration::setup();

    // By hand, as the README says, with nothing that makes the folder first.
    QFile marker(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                 + "/de.tessiform.orvane/sdcard/de.tessiform.orvane/de.tessiform.orvane.filelogging.enable");
    // Opening a QFile for writing creates a missing file but no missing folder, so this succeeds
    // only if setup() has already made the whole path.
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly)) << marker.errorString().toStdString();
    marker.close();
    EXPECT_TRUE(sarvint::LogSetup::LOG_TARGET_FILE());
}
