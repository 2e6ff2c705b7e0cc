/*
 * Checks how label files are read, merged, converted and exported, and how the manager chooses a
 * text from them. A Localization holds the texts per language and takes missing ones from its
 * fallbacks. The manager searches a chain of languages in order and marks what it cannot find. It
 * is shared by the process, so the device language and setup have to come before the first
 * getInstance.
 */
#include "framework/configuration/localization/BasicsLocalization.h"
#include "framework/configuration/localization/LocalizationManager.h"
#include "framework/configuration/localization/LocalizationManagerImpl.h"
#include "platform/runtime/files/File.h"
#include "platform/runtime/locale/Locale.h"
#include "platform/runtime/system/Device.h"
#include "platform/runtime/xml/XmlElement.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace sarvint;

namespace {

// Every call writes to the same file. Nested calls still work because the constructor has read its
// file before the next call overwrites it.
Localization localizationOf(const QString& locale, const QByteArray& labels,
                            const std::vector<Localization>& fallbacks = {})
{
    const File file = File::applicationStorageDirectory().resolvePath("labels.xml");
    file.write("<language>" + labels + "</language>");
    return Localization({{locale, file.path()}}, fallbacks);
}

File labelDirectory()
{
    return File::documentsDirectory().resolvePath("locales");
}

void convertTable(const QByteArray& rows)
{
    const File table = File::documentsDirectory().resolvePath("table.html");
    table.write("<table>" + rows + "</table>");
    Localization::fromHTMLTableToXML(table, labelDirectory());
}

Localization::Texts convertedTexts(const QString& locale)
{
    // Reads a converted file back through the normal loader and returns a copy, since the
    // localization ends with this function.
    const Localization converted({{locale, labelDirectory().resolvePath(locale + "/Main.xml").path()}}, {});
    return *converted.getValuesForLanguage(locale);
}

} // namespace

TEST(Localization, OwnTextsWinAndThenThoseOfTheEarlierFallback)
{
    const LogCapture log;
    const auto merged =
        localizationOf("de_DE", "<label name='a' value='own'/><!-- none --><other name='empty'/>",
                       {localizationOf("de_DE", "<label name='a' value='1'/><label name='b' value='1'/>"),
                        localizationOf("de_DE", "<label name='b' value='2'/><label name='empty' value='2'/>"),
                        localizationOf("fr_FR", "<label name='a' value='un'/>")});

    // An entry that is present but empty counts as defined, so the 2 from the fallback does not
    // replace it. For b the first fallback wins over the second.
    EXPECT_EQ(*merged.getValuesForLanguage("de_DE"),
              (Localization::Texts{{"a", "own"}, {"b", "1"}, {"empty", ""}}));
    // A language known only to a fallback is still taken over, at the price of the warning checked
    // below.
    EXPECT_EQ(*merged.getValuesForLanguage("fr_FR"), (Localization::Texts{{"a", "un"}}));
    EXPECT_FALSE(merged.getValuesForLanguage("en_US"));
    EXPECT_THAT(log.lines(), ElementsAre("warn: Language fr_FR not defined in current localization"));
}

TEST(Localization, RefusesAKeyThatComesTwiceInOneFile)
{
    const LogCapture log;
    // The duplicate is both logged and thrown, with the same message.
    const QString message =
        messageOf([] { localizationOf("de_DE", "<label name='a' value='1'/><label name='a' value='2'/>"); });
    EXPECT_EQ(message, "Duplicate entry 'a' in locale 'de_DE': old value='1', new value='2'");
    EXPECT_THAT(log.lines(), ElementsAre("error: " + message));
}

TEST(Localization, TheFrameworksTranslationsKeepTheirPlaceholders)
{
    const BasicsLocalization basics;
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR"}) {
        // The keys are the source texts themselves, so each translation must contain the same
        // placeholders as its key.
        for (const auto& [key, text] : basics.getValuesForLanguage(locale)->asKeyValueRange()) {
            for (const char* placeholder : {"{0}", "{1}"})
                EXPECT_EQ(text.count(placeholder), key.count(placeholder)) << qPrintable(text);
        }
    }
}

TEST(Localization, TurnsATableIntoLabelFiles)
{
    // The empty first row is skipped, and the next one names the languages. For a repeated key the
    // first text per language stays: Ja wins over Doch, while the French text, absent from the
    // first row, comes from the second. Spaces at the ends and inner markup are dropped.
    convertTable("<tr/><tr><th>key</th><th>de_DE</th><th>fr_FR</th></tr>"
                 "<tr><td>Yes</td><td> Ja </td></tr>"
                 "<tr><td>Yes</td><td>Doch</td><td><b>Oui</b></td></tr>");
    EXPECT_EQ(convertedTexts("de_DE"), (Localization::Texts{{"Yes", "Ja"}}));
    EXPECT_EQ(convertedTexts("fr_FR"), (Localization::Texts{{"Yes", "Oui"}}));
}

TEST(Localization, WritesNothingForATableThatIsUnsound)
{
    // The locale becomes a directory name, so names that would lead elsewhere are refused, as is
    // an empty one.
    for (const QByteArray locale : {"../up", "..", "/root", "x\\y", ""})
        EXPECT_THROW(convertTable("<tr><th/><th>de_DE</th><th>" + locale + "</th></tr>"), ArgumentError);
    // The second row has three cells under a header of two.
    EXPECT_THROW(convertTable("<tr><th/><th>de_DE</th></tr><tr><td/><td/><td/></tr>"), RangeError);
    // The valid de_DE column has left nothing behind either, so the whole table is checked before
    // the first file is written.
    EXPECT_FALSE(labelDirectory().exists());
}

TEST(Localization, WritesCsvOnWindows)
{
    Device::current().os = "Windows 10";
    // Combines what the export has to convert: quotes in key and value, a line break of two
    // characters and one of a single character.
    const auto texts = localizationOf("de_DE", R"(<label name='z"' value='"ä"&#13;&#10;b&#10;c'/>)",
                                      {localizationOf("fr_FR", "<label name='a' value='un'/>")});
    texts.writeToFile("de_DE");
    texts.writeToFileComplete();

    // Quotes inside a field are doubled, so z" becomes "z""". Both kinds of line break turn into
    // one <BR>.
    EXPECT_EQ(File::desktopDirectory().resolvePath("bundle_de_DE.csv").read(), R"("z""";"""ä""<BR>b<BR>c"
)");
    // The complete export has a header and one column per language, and a missing text becomes an
    // empty field.
    EXPECT_EQ(File::desktopDirectory().resolvePath("bundle.csv").read(), R"("key";"de_DE";"fr_FR"
"z""";"""ä""<BR>b<BR>c";""
"a";"";"un"
)");
}

TEST(Localization, WritesNoCsvElsewhere)
{
    Device::current().os = "Linux";
    BasicsLocalization().writeToFile("de_DE");
    BasicsLocalization().writeToFileComplete();
    // Not even the directory is created.
    EXPECT_FALSE(File::desktopDirectory().exists());
}

TEST(LocalizationManager, SpeaksTheDevicesLanguage)
{
    // Has to be set before getInstance, which takes the language from the device.
    qputenv("LC_ALL", "de_DE.UTF-8");
    auto& texts = LocalizationManager::getInstance();
    // Numbers and strings can be mixed as arguments.
    EXPECT_EQ(texts.getFormatString("File size {0} MB > limit {1} MB", 12, "8"),
              "Dateigröße 12 MB > Grenze 8 MB");
    EXPECT_EQ(texts.getStringForLanguage("en_GB", "LegalNotice"), "Legal notice");
    EXPECT_EQ(messageOf([] { LocalizationManager::setup(BasicsLocalization()); }),
              "setup must be called before getInstance!");
}

TEST(LocalizationManager, ASetChainEndsInGerman)
{
    auto& texts = LocalizationManager::getInstance();
    QStringList seen;
    // Records the chain and a looked-up text at each change, so the listener sees the new chain
    // already in force.
    texts.addEventListener(Event::CHANGE,
                           [&] { seen << texts.localeChain().join(' ') + ": " + texts.getString("Yes"); });

    // German is appended although it also comes first. The last call already ends in German, and
    // there it is not added again.
    texts.setLocaleChain({"de_DE", "en_US"});
    texts.setLocaleChain({});
    texts.setLocaleChain({"fr_FR"});
    texts.setLocaleChain({"en_GB", "de_DE"});
    EXPECT_THAT(seen,
                ElementsAre("de_DE en_US de_DE: Ja", "de_DE: Ja", "fr_FR de_DE: Ja", "en_GB de_DE: Yes"));
    // Here the text comes from English, the first language of the chain.
    EXPECT_EQ(texts.getString("Connected"), "Connected");
    EXPECT_EQ(texts.getString("Upload now"), "Jetzt hochladen"); // English has none
}

TEST(LocalizationManager, MarksAndLogsWhatIsMissing)
{
    const LogCapture log;
    // This localization knows German alone, which is why the log reports both English variants as
    // missing.
    auto& texts = LocalizationManager::setup(localizationOf("de_DE", "<label name='a' value='b'/>"));
    // A missing text is shown between plus signs with its placeholders filled in, while the log
    // keeps the raw key.
    EXPECT_EQ(texts.getFormatString("Size: {0}", 12), "+Size: 12+");
    EXPECT_EQ(texts.getStringForLanguage("fr_FR", "a"), "+a+");
    EXPECT_EQ(texts.getFlag(), std::nullopt);
    EXPECT_THAT(log.lines(), ElementsAre("debug: initLocales", "warn: no language found for en_GB",
                                         "warn: no language found for en_US", "debug: creation complete",
                                         "error: Unlocalized resource: Size: {0}",
                                         "error: Unlocalized resource in locale: fr_FR --- a"));
}

TEST(LocalizationManager, ExportsTheGermanTexts)
{
    LocalizationManager::setup(localizationOf("de_DE", "<label name='a' value='b'/>"));
    // Simplifying collapses the white space, so the indentation of the output does not matter. The
    // exported name has a hyphen where the locale key has an underscore.
    EXPECT_EQ(LocalizationManagerImpl::toXML().toString().simplified(),
              R"(<language name="de-DE" value="Deutsch"> <label name="a" value="b" /> </language>)");
}

TEST(LocalizationManager, NamesLanguageAndRegionApart)
{
    // Both separators are understood, and each half is looked up separately: an unknown region
    // does not spoil a known language, nor the other way round.
    EXPECT_EQ(LocalizationManager::getLanguage(Locale("fr_CA")), "Français");
    EXPECT_EQ(LocalizationManager::getRegion(Locale("fr_CA")), "unknown region");
    EXPECT_EQ(LocalizationManager::getLanguage(Locale("cy-GB")), "unknown language");
    EXPECT_EQ(LocalizationManager::getRegion(Locale("cy-GB")), "United Kingdom");
}
