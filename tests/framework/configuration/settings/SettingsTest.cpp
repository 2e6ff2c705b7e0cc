/*
 * Checks how settings trees are built, written to bytes, read back, versioned and migrated.
 * Elements and groups make the round trip through stored and restored, while the manager cases use
 * a plain and an encrypted store, chosen by a flag. Logging settings also act on the static
 * switches of LogSetup and on a marker file, so their cases share state beyond their own objects
 * and depend on the order of their steps.
 */
#include "framework/configuration/Configuration.h"
#include "framework/configuration/settings/LogfileSettings.h"
#include "framework/configuration/settings/SettingsManager.h"
#include "framework/logic/logging/LogSetup.h"
#include "framework/logic/system/SystemResources.h"
#include "tests/framework/logic/basics/Parcel.h"

#include <QDir>

using namespace rig;

namespace {

// Takes the element's type from the value itself and uses that value as its default too, so the
// constructor's type check holds for both.
std::shared_ptr<SettingsElement> element(const QString& name, const Value& value)
{
    return std::make_shared<SettingsElement>(name, nullptr, value.type(), value, value);
}

std::shared_ptr<SettingsGroup> root(const std::shared_ptr<MigratableVersion>& version)
{
    return std::make_shared<SettingsGroup>("root", version, std::make_shared<UniqueResourceList>());
}

struct Manager : SettingsManager {
    using SettingsManager::_migrationNeeded;
};

} // namespace

TEST(SettingsElement, HoldsOnlyWhatCanBeReadBack)
{
    // The value fits the text type and the default, 1, does not; one mismatch is enough to throw.
    EXPECT_EQ(messageOf([] { SettingsElement("e", nullptr, &Type::text(), "", 1); }),
              "SettingsElement: value and default value must be type of given value class!");
    const auto flag = restored<SettingsElement>(stored(*element("e", false)));
    EXPECT_EQ(flag->toString(), "\n(\nE:e valueClass=[class Boolean] value=false defaultValue=false)\n");
    EXPECT_EQ(propertyErrorOf([&] { flag->setValue("yes"); }), "TYPE_MISMATCH");
    EXPECT_EQ(propertyErrorOf([&] { flag->setProperty(flag->PROPERTY_VALUE, nullptr); }), "TYPE_MISMATCH");
    EXPECT_EQ(propertyErrorOf([&] { flag->setProperty(flag->PROPERTY_VALUEDEFAULT, true); }), "READ_ONLY");
    EXPECT_EQ(propertyErrorOf([&] { flag->getProperty("other"); }), "UNKNOWN_PROPERTY");
    EXPECT_THROW(stored(SettingsElement("e", nullptr, &Type::text())), Error);

    QByteArray withoutDefault = stored(*flag);
    // The tag's text follows a two-byte length, so the flag sits three bytes before it. Clearing
    // the flag says that no default follows, which a Boolean element refuses.
    withoutDefault[withoutDefault.lastIndexOf("de.sarvint") - 3] = 0; // the flag before the last tag
    EXPECT_EQ(messageOf([&] { restored<Object>(withoutDefault); }),
              "de.sarvint.logic.settings::SettingsElement - property SETTINGS_ELEMENT_VALUEDEFAULT not "
              "contained, but value class Property expects a [class Boolean] value");
}

TEST(SettingsGroup, MembersStandForTheReadChildrenOfTheirNamesAndAMissingOneJoinsAgain)
{
    LogfileSettings_V2 written;
    written.setEnableInfoLogging(false);
    written.elements()->removeItemAt(1); // the debug switch

    const auto read = restored<LogfileSettings_V2>(stored(written));
    EXPECT_FALSE(LogSetup::LOG_INFO_ENABLED);
    EXPECT_TRUE(LogSetup::LOG_DEBUG_ENABLED);
    EXPECT_EQ(read->elements()->length(), 6);
    read->setEnableDebugLogging(false);
    read->setEnableWarnLogging(false);
    EXPECT_EQ(read->elements()->toVector<SettingsItem>().back()->name(), "EnableWarnLogging");

    // Info is off since the first trip, debug and warn since the setters above. The second trip
    // keeps all three off only if those setters changed what the tree writes.
    const auto again = restored<LogfileSettings_V2>(stored(*read));
    EXPECT_FALSE(again->enableDebugLogging() || again->enableInfoLogging() || again->enableWarnLogging());

    // The removed name returns with a text in place of a Boolean. The TypeError comes from
    // reading, as a failed cast in restored would only give null.
    written.elements()->addItem(element("EnableDebugLogging", "a text"));
    EXPECT_THROW(restored<Object>(stored(written)), TypeError);
}

TEST(SettingsManager, ValuesSurviveARestartInTheirOwnStore)
{
    for (const bool encrypted : {false, true}) {
        // In the second pass the plain store already holds "text", so this shows that the two
        // stores do not see each other's keys.
        EXPECT_FALSE(SettingsManager().has("text", encrypted));
        SettingsManager().set("text", "12.7", encrypted);
        SettingsManager().set("version", std::make_shared<Version>(1, 2), encrypted);

        SettingsManager manager;
        EXPECT_EQ(manager.get("text", encrypted), "12.7");
        // Text is converted on request: "12.7" is cut to 12 and counts as true.
        EXPECT_EQ(manager.getInt("text", encrypted), 12);
        EXPECT_TRUE(manager.getBoolean("text", encrypted));
        EXPECT_THROW(manager.getSerializable("text", encrypted), TypeError);
        EXPECT_EQ(manager.getString("version", encrypted), "01.02.00");
        manager.remove("version", encrypted);
        EXPECT_EQ(manager.getInt("version", encrypted), 0);
        EXPECT_FALSE(manager.getBoolean("version", encrypted));
    }
    SettingsManager().resetStore(true);
    EXPECT_FALSE(SettingsManager().has("text", true));
    EXPECT_TRUE(SettingsManager().has("text", false));
}

TEST(SettingsManager, TheVersionCheckTellsCurrentMigratableAndUselessTreesApart)
{
    const auto expected = LogfileSettings_V2::VERSION();
    // A returned tree makes a row usable. A tree of the first version is usable and also sets the
    // migration flag; the current one is usable without it.
    const struct {
        Value stored;
        bool usable, migrate;
        const char* line;
    } table[] = {
        {"no tree", false, false, "warn: local plain store unversioned!"},
        {root(nullptr), false, false, "warn: local plain store version mismatch; should=00.00.02 is=null"},
        {root(std::make_shared<MigratableVersion>(9)), false, false,
         "info: no migration path available for plain store version"},
        {root(LogfileSettings::VERSION()), true, true,
         "info: migration path available for plain store version"},
        {root(expected), true, false, "debug: local plain store version up to date"},
    };
    for (const auto& row : table) {
        Manager manager;
        manager.set(SystemResources::ApplicationID(), row.stored);
        // Starts after the set, so the captured lines come from the check alone.
        const LogCapture log;
        EXPECT_EQ(manager.storeVersionMatching(*expected, false) != nullptr, row.usable) << row.line;
        EXPECT_EQ(manager._migrationNeeded, row.migrate) << row.line;
        EXPECT_THAT(log.lines(), Contains(row.line));
    }
}

TEST(LogfileSettings, MigrationTakesTheFileSwitchOverFromTheFirstVersionOnly)
{
    LogfileSettings old;
    old.setEnableFileLogging(true);
    // Off again after the old tree was switched on, so a true at the end can come only from the
    // successful migrate.
    LogSetup::setLOG_TARGET_FILE(false);

    LogfileSettings_V2 current;
    // The version alone is not enough: a plain group carrying it is turned down, and so is a tree
    // of the current class.
    EXPECT_FALSE(current.migrate(*root(LogfileSettings::VERSION())));
    EXPECT_FALSE(current.migrate(LogfileSettings_V2()));
    EXPECT_FALSE(LogSetup::LOG_TARGET_FILE());
    EXPECT_TRUE(current.migrate(old));
    EXPECT_TRUE(current.enableFileLogging() && LogSetup::LOG_TARGET_FILE());
}

TEST(LogfileSettings, ReadingLeavesTheMarkerFileAloneWhenTheStoreLacksTheFileSwitch)
{
    LogfileSettings_V2 written;
    // Taken before the removal below, so these bytes still hold the file switch, which is off.
    const QByteArray switchedOff = stored(written);
    written.elements()->removeItemAt(0); // the file switch

    // Put there by hand, as a support engineer may do.
    const QString marker = Configuration::LogPath().resolvePath(LogSetup::LOG_FILE_ENABLED_FILE()).hostPath();
    // mkpath goes first because QFile creates no directories; the temporary QFile closes at once
    // and leaves an empty file.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(marker).path()) && QFile(marker).open(QIODevice::WriteOnly));
    restored<LogfileSettings_V2>(stored(written));
    EXPECT_TRUE(QFileInfo::exists(marker));
    restored<LogfileSettings_V2>(switchedOff);
    EXPECT_FALSE(QFileInfo::exists(marker));
}
