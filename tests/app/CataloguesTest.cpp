// The texts, pictures and colours that the screens are made of.

#include "app/LocalizationKeys.h"
#include "app/OrvaneColorTheme.h"
#include "app/OrvaneLocalization.h"
#include "app/ResourceAccess.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/configuration/localization/LocalizationManager.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "platform/runtime/files/File.h"
#include "tests/support/Testing.h"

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

/// The values of a catalogue's constants. They are read from its header, so that a new one is checked too.
QStringList constantsOf(const QString& header, const QString& namePrefix)
{
    QString source = File(SOURCE_DIR).resolvePath(header).read();
    source.remove(QRegularExpression(R"("\s+")")); // joins the pieces of a long literal
    QStringList values;
    for (const auto& match : QRegularExpression(namePrefix + R"re(\w+ =\s+"(.*)";)re").globalMatch(source))
        values << match.captured(1);
    EXPECT_FALSE(values.isEmpty());
    return values;
}

/// By the formula of the Web Content Accessibility Guidelines.
double contrast(QColor first, QColor second)
{
    const auto luminance = [](QColor color) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
               + 0.0722 * linear(color.blueF());
    };
    const double ratio = (luminance(first) + 0.05) / (luminance(second) + 0.05);
    return std::max(ratio, 1 / ratio);
}

double lowestContrast(const QImage& background, QColor text)
{
    constexpr int STEP = 16;
    double lowest = background.isNull() ? 0 : INFINITY;
    for (int y = 0; y < background.height(); y += STEP) {
        for (int x = 0; x < background.width(); x += STEP)
            lowest = std::min(lowest, contrast(background.pixelColor(x, y), text));
    }
    return lowest;
}

} // namespace

TEST(Catalogues, EveryKeyThatIsShownHasATextInEveryLocale)
{
    using Shell = sarvint::LocalizationKeys;
    QStringList keys{Shell::LOC_YES,   Shell::LOC_NO,       Shell::LOC_OK,
                     Shell::LOC_ON,    Shell::LOC_OFF,      Shell::LOC_EXIT_QUESTION,
                     Shell::LOC_PHONE, Shell::LOC_INTERNET, Shell::LOC_LIBRARIES_USED};
    keys +=
        constantsOf("framework/configuration/localization/LocalizationKeys.h", "LOC_(?:POPUP|UNEXPECTED)");
    keys += constantsOf("app/LocalizationKeys.h", "LOC_");

    const OrvaneLocalization localization;
    for (const QString& key : keys) {
        const QString english = localization.getValuesForLanguage("en_US")->value(key);
        for (const char* locale : LOCALES) {
            SCOPED_TRACE(qPrintable(key + " in " + locale));
            const QString text = localization.getValuesForLanguage(locale)->value(key);
            EXPECT_NE(text, "");
            EXPECT_EQ(text.count('{'), english.count('{'));
        }
    }
}

TEST(Catalogues, TheAppsTextsWinOverTheFrameworks)
{
    const auto& texts = LocalizationManager::setup(OrvaneLocalization());
    for (const char* locale : LOCALES)
        EXPECT_EQ(texts.getStringForLanguage(locale, Keys::LOC_USERNAME), "E-Mail");
    EXPECT_EQ(texts.getString(Keys::LOC_LEGAL_NOTICE), "Legal notice");
    EXPECT_EQ(texts.getFormatString(Keys::LOC_ERROR_SERVER_VERSION_MISMATCH, "1.0", "2.1"),
              "The Orvane App- (1.0) and Server Version (2.1) are incompatible. Please perform an update of "
              "the app.");
}

TEST(Catalogues, TitlesFitIntoThePhonesHeader)
{
    constexpr int HALF_A_PHONE_DP = 180;
    constexpr int TITLE_SIZE_DP = 16;
    const QRawFont font(File(":/fonts/Roboto-Bold.ttf").read(), TITLE_SIZE_DP);
    ASSERT_TRUE(font.isValid());
    const auto widthOf = [&](const QString& text) {
        const auto advances = font.advancesForGlyphIndexes(font.glyphIndexesForString(text));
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
        for (const QString& path : constantsOf(header, "(?:IMAGE|PROGRESS)_")) {
            const QImage picture(path);
            QImage blank = picture;
            blank.fill(Qt::transparent);
            EXPECT_TRUE(picture != blank) << qPrintable(path);
        }
    }
}

TEST(Catalogues, TextCanBeReadOnTheBackgrounds)
{
    const QImage light(orvane::ResourceAccess::IMAGE_LOGIN_BGR);
    for (const Rgb text : {OrvaneColorTheme::BLACK, OrvaneColorTheme::BLUE})
        EXPECT_GE(lowestContrast(light, text), 4.5);

    QImage dark(orvane::ResourceAccess::IMAGE_MESSAGE_LIST_BGR);
    EXPECT_GE(lowestContrast(dark, Qt::white), 4.5);
    QColor bubble(OrvaneColorTheme::LIGHT_BLUE);
    bubble.setAlphaF(0.7f);
    QPainter(&dark).fillRect(dark.rect(), bubble);
    EXPECT_GE(lowestContrast(dark, Qt::white), 4.5);
}

TEST(Catalogues, TheAppsThemeLiesOverTheBaseTheme)
{
    ColorProvider::setup(std::make_shared<OrvaneColorTheme>());
    EXPECT_EQ(ColorProvider::getColor("IMAGE_BUTTON_GLOW_COLOR"), 0xFA8E03u);
    EXPECT_EQ(ColorProvider::getColor("CHECKBOX_CHECK_COLOR"), 0x005687u);
    EXPECT_EQ(ColorProvider::getColor(OrvaneColorTheme::BUTTON_COLOR), sarvint::BasicsColorTheme::DARK_GREY);
}
