// The texts, pictures and colours that the screens are made of.

#include "app/LocalizationKeys.h"
#include "app/OrvaneColorTheme.h"
#include "app/OrvaneLocalization.h"
#include "app/ResourceAccess.h"
#include "framework/configuration/localization/BasicsLocalization.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/configuration/localization/LocalizationManager.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "platform/runtime/files/File.h"
#include "tests/support/Testing.h"

#include <QDirIterator>
#include <QRawFont>
#include <QRegularExpression>

#include <numeric>

using namespace rig;
using orvane::OrvaneColorTheme;
using orvane::OrvaneLocalization;
using sarvint::ColorProvider;
using sarvint::LocalizationManager;
using Keys = orvane::LocalizationKeys;

namespace {

constexpr std::array LOCALES{"de_DE", "en_GB", "en_US"};

/// A catalogue's constants by name. They are read from its header, so that a new one is checked too.
QMap<QString, QString> constantTable(const QString& header, const QString& namePrefix)
{
    QString source = File(SOURCE_DIR).resolvePath(header).read();
    // Removes a closing quote, the space after it and the next opening quote, so `"Legal "
    // "notice"` becomes `"Legal notice"`. The pattern below finds a value only within one line.
    source.remove(QRegularExpression(R"("\s+")")); // joins the pieces of a long literal
    QMap<QString, QString> constants;
    // The prefix is itself a pattern and must not contain a capturing group, or the second capture
    // would no longer be the value. The name is captured with its prefix. Space after the equals
    // sign may include a line break, so a literal on the next line is found too.
    for (const auto& match :
         QRegularExpression("(" + namePrefix + R"re(\w+) =\s+"(.*)";)re").globalMatch(source))
        constants.insert(match.captured(1), match.captured(2));
    // If the header's layout no longer suits the pattern, the table is empty and the loops over it
    // would pass without checking anything.
    EXPECT_FALSE(constants.isEmpty());
    return constants;
}

QStringList constantsOf(const QString& header, const QString& namePrefix)
{
    return constantTable(header, namePrefix).values();
}

/// The keys of a key table that the code in a folder names, outside the key tables.
QStringList keysLookedUpIn(const QString& folder, const QString& header)
{
    const auto table = constantTable(header, "LOC_");
    QSet<QString> named;
    QDirIterator files(File(SOURCE_DIR).resolvePath(folder).path(), {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // A key table names all of its own keys, so reading it would make each of them count as
        // looked up.
        if (path.endsWith("/LocalizationKeys.h"))
            continue;
        // Matches names wherever they stand in the source, comments included. The set keeps a name
        // once, however many files use it.
        for (const auto& match : QRegularExpression(R"(\bLOC_\w+)").globalMatch(File(path).read()))
            named << match.captured();
    }
    QStringList keys;
    for (const QString& name : named) {
        // Names from another key table are passed over here, since the search goes by the prefix
        // alone. A caller asks about one table at a time.
        if (table.contains(name))
            keys << table[name];
    }
    EXPECT_FALSE(keys.isEmpty()) << qPrintable(header);
    return keys;
}

/// By the formula of the Web Content Accessibility Guidelines.
double contrast(QColor first, QColor second)
{
    // Each channel is first made linear, then weighted by how bright it looks to the eye. White
    // comes to 1 and black to 0.
    const auto luminance = [](QColor color) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
               + 0.0722 * linear(color.blueF());
    };
    const double ratio = (luminance(first) + 0.05) / (luminance(second) + 0.05);
    // Makes the order of the colours irrelevant. Black on white gives 0.05 / 1.05, which is turned
    // over to 21.
    return std::max(ratio, 1 / ratio);
}

double lowestContrast(const QImage& background, QColor text)
{
    constexpr int STEP = 16;
    // A picture that could not be loaded has no pixels to lower the value. Starting from 0 lets it
    // fail the test, where infinity would pass.
    double lowest = background.isNull() ? 0 : INFINITY;
    // Samples a grid instead of every pixel: a picture of 48 by 32 is judged by 6 of them.
    for (int y = 0; y < background.height(); y += STEP) {
        for (int x = 0; x < background.width(); x += STEP)
            lowest = std::min(lowest, contrast(background.pixelColor(x, y), text));
    }
    return lowest;
}

} // namespace

TEST(Catalogues, EveryKeyThatIsShownHasATextInEveryFileOfItsCatalogue)
{
    // The framework's files serve any app, so they hold every key that the framework looks up. The push
    // service's keys are the app's to give, and so are the framework's keys that the app shows.
    const QStringList frameworkKeys =
        keysLookedUpIn("framework", "framework/configuration/localization/LocalizationKeys.h");
    QStringList appKeys = keysLookedUpIn("framework", "framework/communication/push/LocalizationKeys.h");
    appKeys += keysLookedUpIn("app", "framework/configuration/localization/LocalizationKeys.h");
    appKeys += constantsOf("app/LocalizationKeys.h", "LOC_");

    const struct {
        sarvint::Localization texts;
        std::vector<const char*> locales;
        QStringList keys;
    } catalogues[] = {
        {sarvint::BasicsLocalization(), {"de_DE", "en_GB", "en_US", "fr_FR"}, frameworkKeys},
        {OrvaneLocalization(), {LOCALES.begin(), LOCALES.end()}, appKeys},
    };
    for (const auto& catalogue : catalogues) {
        for (const QString& key : catalogue.keys) {
            const QString english = catalogue.texts.getValuesForLanguage("en_US")->value(key);
            for (const char* locale : catalogue.locales) {
                SCOPED_TRACE(qPrintable(key + " in " + locale));
                const QString text = catalogue.texts.getValuesForLanguage(locale)->value(key);
                EXPECT_NE(text, "");
                // The braces count the places for arguments. If the English text has two and a
                // translation one, an argument would be lost. The numbers within the braces and
                // their order are not compared.
                EXPECT_EQ(text.count('{'), english.count('{'));
            }
        }
    }
}

TEST(Catalogues, SkipIsNamedAsAState)
{
    const sarvint::BasicsLocalization texts;
    for (const auto& [locale, text] : {std::pair{"de_DE", "Übersprungen"}, std::pair{"fr_FR", "Ignoré"},
                                       std::pair{"en_US", "Skipped"}, std::pair{"en_GB", "Skipped"}})
        EXPECT_EQ(texts.getValuesForLanguage(locale)->value(sarvint::LocalizationKeys::LOC_SKIP), text)
            << locale;
}

TEST(Catalogues, TheAppsTextsWinOverTheFrameworks)
{
    const auto& texts = LocalizationManager::setup(OrvaneLocalization());
    for (const char* locale : LOCALES)
        EXPECT_EQ(texts.getStringForLanguage(locale, Keys::LOC_USERNAME), "E-Mail");
    // No locale is passed from here on, so these lines also depend on the language that the
    // manager uses by itself, which they expect to be English.
    EXPECT_EQ(texts.getString(Keys::LOC_LEGAL_NOTICE), "Legal notice");
    EXPECT_EQ(texts.getFormatString(Keys::LOC_ERROR_SERVER_VERSION_MISMATCH, "1.0", "2.1"),
              "The Orvane App- (1.0) and Server Version (2.1) are incompatible. Please perform an update of "
              "the app.");
}

TEST(Catalogues, TitlesFitIntoThePhonesHeader)
{
    constexpr int HALF_A_PHONE_DP = 180;
    constexpr int TITLE_SIZE_DP = 16;
    // The size is taken as pixels, so one pixel stands for one dp in the widths measured below.
    const QRawFont font(File(":/fonts/Roboto-Bold.ttf").read(), TITLE_SIZE_DP);
    // A font that failed to load yields no advances. All titles would then be 0 wide and seem to
    // fit.
    ASSERT_TRUE(font.isValid());
    const auto widthOf = [&](const QString& text) {
        const auto advances = font.advancesForGlyphIndexes(font.glyphIndexesForString(text));
        // Advances are points, one for each glyph. The x of their sum is the width of the title on
        // a single line.
        return std::reduce(advances.begin(), advances.end()).x();
    };

    const auto& texts = LocalizationManager::setup(OrvaneLocalization());
    for (const char* key :
         {Keys::LOC_APP_TITLE, Keys::LOC_PHONE_NUMBER_TITLE, Keys::LOC_MESSAGE_LIST_VIEW_TITLE,
          Keys::LOC_MESSAGE_DETAIL_VIEW_TITLE, Keys::LOC_REGISTRATION_VIEW_HEADING,
          Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING, Keys::LOC_LOGIN, Keys::LOC_LEGAL_NOTICE}) {
        for (const char* locale : LOCALES)
            EXPECT_LE(widthOf(texts.getStringForLanguage(locale, key)), HALF_A_PHONE_DP)
                << key << " in " << locale;
    }
}

TEST(Catalogues, EveryPictureDrawsSomething)
{
    for (const char* header : {"framework/configuration/ResourceAccess.h", "app/ResourceAccess.h"}) {
        // The group is non-capturing because constantTable counts on its own two captures.
        for (const QString& path : constantsOf(header, "(?:IMAGE|PROGRESS)_")) {
            const QImage picture(path);
            // The copy has the picture's size and format, so only the pixels can make the two
            // differ. A picture that failed to load is null and stays null when filled, so it
            // equals its copy and fails the test just as an empty one does.
            QImage blank = picture;
            blank.fill(Qt::transparent);
            EXPECT_TRUE(picture != blank) << qPrintable(path);
        }
    }
}

TEST(Catalogues, TextCanBeReadOnTheBackgrounds)
{
    const QImage light(orvane::ResourceAccess::IMAGE_LOGIN_BGR);
    // 4.5 is the guidelines' minimum for text of normal size. The lowest sample has to reach it,
    // so a single bad spot on the grid is enough to fail.
    for (const Rgb text : {OrvaneColorTheme::BLACK, OrvaneColorTheme::BLUE})
        EXPECT_GE(lowestContrast(light, text), 4.5);

    QImage dark(orvane::ResourceAccess::IMAGE_MESSAGE_LIST_BGR);
    // Must come before the bubble is painted, because the painter changes this same image.
    EXPECT_GE(lowestContrast(dark, Qt::white), 4.5);
    QColor bubble(OrvaneColorTheme::LIGHT_BLUE);
    bubble.setAlphaF(0.7f);
    // Covers the whole picture, so the bubble is tested over each part of the background. At 0.7,
    // a channel of 200 over 0 becomes 140. The painter is a temporary and has finished by the end
    // of the statement, before the pixels are read.
    QPainter(&dark).fillRect(dark.rect(), bubble);
    EXPECT_GE(lowestContrast(dark, Qt::white), 4.5);
}

TEST(Catalogues, TheAppsThemeLiesOverTheBaseTheme)
{
    // Only the app's theme is handed over, so a colour that it leaves to the base theme must still
    // be found by its name.
    ColorProvider::setup(std::make_shared<OrvaneColorTheme>());
    EXPECT_EQ(ColorProvider::getColor("IMAGE_BUTTON_GLOW_COLOR"), 0xFA8E03u);
    EXPECT_EQ(ColorProvider::getColor("CHECKBOX_CHECK_COLOR"), 0x005687u);
    EXPECT_EQ(ColorProvider::getColor(OrvaneColorTheme::BUTTON_COLOR), sarvint::BasicsColorTheme::DARK_GREY);
}
