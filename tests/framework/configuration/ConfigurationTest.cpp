/*
 * Checks the process-wide configuration: the paths per operating system, the replacement of the
 * configuration class, the language and the runtime settings. The first access creates the default
 * configuration, so a test has to choose the system and call setup before it reads a path. Each
 * test relies on starting without a configuration.
 */
#include "framework/configuration/Configuration.h"

#include "framework/configuration/localization/LocalizationManager.h"
#include "platform/runtime/system/Device.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace sarvint;

namespace {

class Moved : public Configuration {
    // Overrides the base path alone, to show which other paths are derived from it.
    REFLECT(Moved, "configuration.test", Configuration)

    File basePath() override { return File("/elsewhere"); }
};

} // namespace

TEST(Configuration, AndroidKeepsItsFilesOnTheMemoryCard)
{
    Device::current().os = "Linux 3.4.0";
    EXPECT_EQ(Configuration::BasePath().path(), "/mnt/sdcard/de.tessiform.orvane");
    EXPECT_EQ(Configuration::NewFilePath().path(), "/mnt/sdcard/de.tessiform.orvane/files");
    EXPECT_EQ(Configuration::LogPath(), Configuration::BasePath());
    EXPECT_EQ(Configuration::DocumentPath(), File::documentsDirectory());

    // The paths read above have already created the default configuration, so setup comes too
    // late.
    EXPECT_EQ(messageOf([] { Configuration::setup(typeOf<Moved>()); }),
              "Configuration is already initialized as de.sarvint.configuration::Configuration");
}

TEST(Configuration, WindowsKeepsThemInThePrivateStorage)
{
    Device::current().os = "Windows 7";
    EXPECT_EQ(Configuration::BasePath(), File::applicationStorageDirectory());
}

TEST(Configuration, AnOverrideMovesAllThatBuildsOnIt)
{
    Device::current().os = "iPhone OS 6.1 iPhone5,2";
    // A refused class must leave the configuration unset, or the valid setup below would fail.
    EXPECT_EQ(messageOf([] { Configuration::setup(typeOf<Object>()); }),
              "Class Object is not extending Configuration.");

    Configuration::setup(typeOf<Moved>());
    EXPECT_EQ(Configuration::LogPath().path(), "/elsewhere");
    // The documents follow the moved base path here, while on Android they stay in the documents
    // directory.
    EXPECT_EQ(Configuration::DocumentPath().path(), "/elsewhere/files");
}

TEST(Configuration, TheLanguageIsTheDevicesUntilOneIsSet)
{
    qputenv("LC_ALL", "zh-Hant-TW");
    // Only the first separator becomes an underscore; the hyphen before the region stays.
    EXPECT_EQ(Configuration::SystemLanguage(), "zh_Hant-TW");

    Configuration::SetSystemLanguage("fr_FR");
    // The chosen language comes first, and one fallback follows, whatever it is.
    EXPECT_THAT(LocalizationManager::getInstance().localeChain(), ElementsAre("fr_FR", testing::_));
    // No value returns to the language of the device.
    Configuration::SetSystemLanguage(std::nullopt);
    EXPECT_EQ(LocalizationManager::getInstance().localeChain().first(), "zh_Hant-TW");
}

TEST(Configuration, KeepsTheLastValueUnderEachKey)
{
    Configuration::putRuntimeSetting("key", 1);
    Configuration::putRuntimeSetting("key", "two");
    EXPECT_EQ(Configuration::getRuntimeSetting("key"), Value("two"));
    EXPECT_EQ(Configuration::getRuntimeSetting("other"), Value());
}
