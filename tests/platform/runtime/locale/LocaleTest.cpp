/*
 * Checks how LC_ALL and LANG decide the current locale, how a locale writes a date, and which
 * locale ResourceManager puts first in its chain.
 */
#include "platform/runtime/locale/Locale.h"

#include "platform/runtime/locale/ResourceManager.h"
#include "tests/support/Testing.h"

using namespace rig;

TEST(Locale, FollowsLcAllAndThenLang)
{
    // An LC_ALL that is not empty wins over LANG. Encoding and modifier are cut off, a script
    // stays, and C or nothing at all gives en without a region.
    const struct {
        const char *lcAll, *lang, *name, *region;
    } cases[] = {
        {"de_AT.UTF-8", "en_US", "de-AT", "AT"},
        {"", "fr_FR@euro", "fr-FR", "FR"},
        {"zh-Hant-TW", "", "zh-Hant-TW", "TW"},
        {"C.UTF-8", "de_DE", "en", ""},
        {"", "", "en", ""},
    };
    for (const auto& [lcAll, lang, name, region] : cases) {
        qputenv("LC_ALL", lcAll);
        qputenv("LANG", lang);
        EXPECT_EQ(Locale::current().name(), name);
        EXPECT_EQ(Locale::current().region(), region);
    }
}

TEST(Locale, FormatsInItsOwnWayAndInTheDevicesTimeZone)
{
    // POSIX counts offsets westward, so CET-1 is one hour ahead of UTC and 14:05Z reads 15:05.
    qputenv("TZ", "CET-1");
    const auto instant = QDateTime::fromString("2024-03-07T14:05:00Z", Qt::ISODate);
    EXPECT_EQ(Locale("de_DE").formatShort(instant), "07.03.24 15:05");
    EXPECT_EQ(Locale("en_GB").formatShort(instant), "07/03/2024 15:05");
    EXPECT_EQ(Locale("en_GB").formatShort({}), "");
}

using FirstLocale = testing::TestWithParam<std::pair<const char*, const char*>>;

TEST_P(FirstLocale, IsTheClosestToTheDevices)
{
    qputenv("LC_ALL", GetParam().first);
    EXPECT_EQ(ResourceManager::instance().localeChain().value(0), GetParam().second);
}

// de_CH gets de_DE for its language, but tr_DE shares just the region and falls to en_US.
INSTANTIATE_TEST_SUITE_P(ResourceManager, FirstLocale,
                         testing::Values(std::pair("en_GB", "en_GB"), std::pair("de_CH", "de_DE"),
                                         std::pair("en_AU", "en_US"), std::pair("tr_DE", "en_US")));
