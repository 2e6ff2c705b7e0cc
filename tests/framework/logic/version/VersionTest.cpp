/*
 * Pins down how versions are written, compared, migrated and stored, and how the printf
 * conversions treat odd input. Version carries the numbers, label and code name, and
 * MigratableVersion adds the list of versions it accepts. The printf table pairs a pattern and its
 * arguments with the exact text.
 */
#include "framework/logic/version/MigratableVersion.h"
#include "framework/logic/version/Printf.h"
#include "tests/framework/logic/basics/Parcel.h"

#include <QDateTime>

using namespace rig;

TEST(Version, TheTextShowsThePartsThatAreSet)
{
    EXPECT_EQ(Version().toString(), "00.00.00");
    EXPECT_EQ(Version(1, 2, 3, 45, "beta").toString(), "01.02.03-045.beta");
    EXPECT_EQ(Version(12, 0, 100, 7, {}, "kiwi").toString(), "12.00.100-007 codename kiwi");
    // A fourth number of -1 leaves out its part, while an empty label that is not null still adds
    // its dot.
    EXPECT_EQ(Version(1, 0, 0, -1, "").toString(), "01.00.00.");
}

TEST(Version, EqualityIgnoresCodeNameAndCaseButMigrationDoesNot)
{
    EXPECT_TRUE(Version(1, 0, 0, 0, "RC1").equals(MigratableVersion(1, 0, 0, 0, "rc1", "kiwi")));
    EXPECT_FALSE(Version(1).equals(Version(1, 0, 0, 0, "")));
    // Comparing works from Version towards MigratableVersion but throws the other way round.
    EXPECT_THROW(MigratableVersion().equals(Version()), UncomparableTypeError);
    // Parts compare as numbers: 2 is below 10, though as plain text "2" would sort after "10".
    EXPECT_LT(
        Version().comparator()->compare(std::make_shared<Version>(1, 2, 9), std::make_shared<Version>(1, 10)),
        0);

    MigratableVersion current(0, 0, 3);
    const Version first(0, 0, 1), named(0, 0, 1, 0, {}, "kiwi");
    EXPECT_FALSE(current.canMigrateFrom(&first));
    current.addMigrationVersion("00.00.02");
    current.addMigrationVersion("00.00.01");
    EXPECT_TRUE(current.canMigrateFrom(&first));
    // Its numbers are on the list, but the code name sets it apart, unlike in equals().
    EXPECT_FALSE(current.canMigrateFrom(&named));
    EXPECT_FALSE(current.canMigrateFrom(nullptr));
}

TEST(Version, ItChangesOnlyByBeingRead)
{
    MigratableVersion version(1, 2, 3, 4, {}, "kiwi", QStringList{"a", "b"});
    // READ_ONLY rather than UNKNOWN_PROPERTY shows that the name was recognised despite its
    // capitals.
    EXPECT_EQ(propertyErrorOf([&] { version.setProperty("MIGRATIONVERSIONS", nullptr); }), "READ_ONLY");
    EXPECT_EQ(propertyErrorOf([&] { Version().setProperty("other", 1); }), "UNKNOWN_PROPERTY");
    EXPECT_TRUE(Version().hasProperty("other"));
    EXPECT_FALSE(version.hasProperty("other"));

    const auto copy = restored<MigratableVersion>(stored(version));
    EXPECT_EQ(copy->toString(), "01.02.03-004 codename kiwi");
    EXPECT_EQ(copy->migrationVersions(), version.migrationVersions());
}

TEST(Printf, ConvertsWhatItKnowsAndLeavesTheRest)
{
    const Value date = printableDate(QDateTime({2024, 3, 9}, {0, 5, 7}));
    // Zeros are padded in front of a sign (-5 gives 0-5), fractions are cut (3.9 gives 03), text
    // or a missing argument counts as 0, and 4294967297 wraps at 32 bits to 1.
    const struct {
        const char* pattern;
        ValueList arguments;
        const char* text;
    } table[] = {
        {"%02d %02d %02d %03d %d %02d", {5, 123, 3.9, -5, "x"}, "05 123 03 0-5 0 00"},
        {"%3s|%.2f|%f|%6.1f", {"ab", 3.14159, 0.5, "2"}, " ab|3.14|0.5|   2.0"},
        {"%o %4x %d", {8, 255, 4294967297.0}, "010 0xff 1"},
        {"100% %%d %123d %q [%a]", {1, 2}, "100% %1 %123d %q []"},
        {"%(name)s/%s/%(gone)d", {ValueMap{{"name", "x"}}}, "x//0"},
        {"%D.%m.%Y %y %H %I %p %M %S", ValueList(9, date), "9.3.2024 24 0 12 a.m 5 7"},
    };
    for (const auto& row : table)
        EXPECT_EQ(sarvint::printf(row.pattern, row.arguments), row.text);
    // Without arguments a converted %s yields nothing, so the two left over show that conversion
    // ends after 10001 of the 10003.
    EXPECT_EQ(sarvint::printf(QString("%s").repeated(10003)), "%s%s");
}
