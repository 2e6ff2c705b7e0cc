#include "framework/configuration/theme/ColorProvider.h"

#include "framework/configuration/theme/BasicsColorTheme.h"
#include "platform/runtime/xml/XmlElement.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace sarvint;

namespace {

using Basics = BasicsColorTheme;

class NightTheme : public ColorTheme {
    REFLECT(NightTheme, "test", ColorTheme)

public:
    NightTheme() { add("SKY", 0x000033); }
};

template<class... Dependencies>
std::shared_ptr<ColorTheme> themeWithLinks(Rgb color)
{
    auto theme = std::make_shared<ColorTheme>(std::vector<const Type*>{&typeOf<Dependencies>()...});
    theme->add(Basics::LINK_TEXT_COLOR, color);
    return theme;
}

Rgb linkColor()
{
    return ColorProvider::getColor(Basics::LINK_TEXT_COLOR);
}

} // namespace

TEST(ColorProvider, IsUnusableUntilSetupHasReturned)
{
    EXPECT_EQ(messageOf(ColorProvider::popColorTheme), "Use setup() first.");
    QStringList errors;
    ColorProvider::setup(themeWithLinks<Basics>(1), [&] { errors << messageOf(linkColor); });
    EXPECT_EQ(errors, QStringList(2, "No value defined for 'LINK_TEXT_COLOR'!"));
}

TEST(ColorProvider, TheTopThemeOverridesAndInherits)
{
    auto& provider = ColorProvider::setup(themeWithLinks<Basics>(1));
    EXPECT_EQ(&ColorProvider::setup(themeWithLinks(2)), &provider);

    EXPECT_EQ(linkColor(), 1u);
    EXPECT_EQ(ColorProvider::getColor("SPLIT_BAR_ICON_COLOR"), Basics::WHITE);
    EXPECT_EQ(ColorProvider::getAlpha(Basics::AUDIO_PLAYER_BORDER_ALPHA), 0.2);
    EXPECT_TRUE(ColorProvider::getBoolean(Basics::MENU_ITEM_SHOW_BORDER));
    EXPECT_FALSE(ColorProvider::getBoolean(Basics::BUTTON_BORDER_COLOR));
    EXPECT_THROW(ColorProvider::getColorMap(Basics::BUTTON_COLOR), TypeError);
}

TEST(ColorProvider, DependenciesComeAndGoWithTheirTheme)
{
    QString calls;
    auto& provider = ColorProvider::setup(themeWithLinks<Basics>(1), [&] { calls += 'u'; });
    provider.addEventListener(ColorProvider::STACK_CHANGED, [&] { calls += 'e'; });
    calls.clear();

    ColorProvider::pushColorTheme("night", themeWithLinks<Basics, NightTheme>(2));
    EXPECT_EQ(ColorProvider::getColor("SKY"), 0x33u);
    EXPECT_EQ(std::exchange(calls, {}), "ueue");

    ColorProvider::popColorTheme();
    EXPECT_THROW(ColorProvider::getColor("SKY"), Error);
    EXPECT_EQ(std::exchange(calls, {}), "ueue");

    ColorProvider::popColorTheme();
    ColorProvider::reset();
    ColorProvider::removeColorThemeById("unknown");
    EXPECT_EQ(calls, "");
    EXPECT_EQ(linkColor(), 1u);
}

TEST(ColorProvider, RemovingAnIdTakesItsDependenciesButNeverTheRoot)
{
    ColorProvider::setup(std::make_shared<Basics>());
    ColorProvider::pushColorTheme("a", std::make_shared<NightTheme>());
    ColorProvider::pushColorTheme("b", themeWithLinks<Basics, NightTheme>(2));

    ColorProvider::removeColorThemeById("b");
    EXPECT_THROW(ColorProvider::getColor("SKY"), Error);
    EXPECT_EQ(linkColor(), Basics::BLUE);
}

TEST(ColorProvider, AFinalProviderChangesOnlyUnderTheRootId)
{
    ColorProvider::setup(themeWithLinks(1), {}, true);
    ColorProvider::pushColorTheme("other", themeWithLinks(2));
    EXPECT_EQ(linkColor(), 1u);

    ColorProvider::removeColorThemeById(ColorProvider::ROOT_THEME_ID);
    EXPECT_THROW(linkColor(), Error);
    ColorProvider::pushColorTheme(ColorProvider::ROOT_THEME_ID, themeWithLinks(3));
    ColorProvider::reset();
    EXPECT_EQ(linkColor(), 3u);
}

TEST(ColorProvider, ExportsKeysAsATreeOfTheirWords)
{
    auto theme = themeWithLinks(Basics::BLUE);
    theme->addAll({{"MENU_ALPHA", 0.5}, {"MENU_SHOW_BORDER", true}});
    ColorProvider::setup(theme);
    EXPECT_EQ(
        ColorProvider::toXML().toString().simplified(),
        R"(<COLORS> <LINK_TEXT color="0x94ff" /> <MENU alpha="0.5"> <SHOW border="0x1" /> </MENU> </COLORS>)");
}

TEST(ColorMap, KeepsTheFirstColourOfAName)
{
    const ColorMap map({"a", "a"}, {1, 2});
    EXPECT_EQ(map.getColorFor("a"), 1u);
    EXPECT_EQ(map.getColorFor("b"), 0u);
    EXPECT_THROW(ColorMap({"a", "b"}, {1}), ArgumentError);
}
