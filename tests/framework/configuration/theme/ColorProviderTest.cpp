/*
 * Checks the default colours and the stack of themes in which ColorProvider looks up keys. A theme
 * is pushed together with the themes it depends on, an upper theme hides the values of those
 * below, and popping it takes along the ones it brought. The provider is one shared object behind
 * static calls, so its cases call setup with their own root before they read colours. Further
 * cases cover a final provider, the XML export and ColorMap.
 */
#include "framework/configuration/theme/ColorProvider.h"

#include "framework/configuration/theme/BasicsColorTheme.h"
#include "platform/runtime/xml/XmlElement.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace sarvint;

namespace {

using Basics = BasicsColorTheme;

// Holds a key that BasicsColorTheme lacks, so whether SKY resolves tells whether this theme is on
// the stack.
class NightTheme : public ColorTheme {
    REFLECT(NightTheme, "test", ColorTheme)

public:
    NightTheme() { add("SKY", 0x000033); }
};

// Each template argument becomes a dependency, given as a type and not as an object; without
// arguments the theme stands alone. The link colour is a mark that shows which theme answers.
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

TEST(BasicsColorTheme, HoldsADefaultForEachKeyOfTheFramework)
{
    // Colours are unsigned, alphas double and flags bool. The key sets are compared in both
    // directions below, so a key added to the theme needs an entry here as well.
    const std::map<QString, Value> defaults{
        {"CONTENT_BACKGROUND_COLOR", 0x282828u},
        {"CONTENT_BACKGROUND_ALPHA", 1.0},
        {"COMPONENT_BACKGROUND_COLOR", 0x3D3D3Du},
        {"COMPONENT_BORDER_COLOR", 0x000000u},
        {"GROUP_BACKGROUND_COLOR", 0xADADADu},
        {"SCROLLER_THUMB_BACKGROUND_COLOR", 0x3D3D3Du},
        {"SCROLLER_THUMB_BORDER_COLOR", 0x000000u},
        {"SCROLLER_INDICATION_BACKGROUND_COLOR", 0xEB8E20u},
        {"SCROLLER_INDICATION_BORDER_COLOR", 0x808080u},
        {"LIST_ITEM_BACKGROUND_COLOR", 0x3D3D3Du},
        {"LIST_ITEM_BORDER_COLOR", 0x000000u},
        {"LIST_ITEM_TEXT_COLOR", 0xFFFFFFu},
        {"LIST_ITEM_TEXT_HIGHLIGHT_COLOR", 0x0094FFu},
        {"LIST_ITEM_INACTIVE_TEXT_COLOR", 0xADADADu},
        {"LIST_ITEM_ICON_COLOR", 0xEB8E20u},
        {"LIST_ITEM_INACTIVE_ICON_COLOR", 0xADADADu},
        {"LIST_ITEM_SELECTION_OVERLAY_COLOR", 0xEB8E20u},
        {"LIST_ITEM_INACTIVE_SELECTION_OVERLAY_COLOR", 0x3D3D3Du},
        {"IMAGE_BUTTON_GLOW_COLOR", 0xEB8E20u},
        {"BUTTON_COLOR", 0x808080u},
        {"BUTTON_TEXT_COLOR", 0xEB8E20u},
        {"BUTTON_BACKGROUND_COLOR", 0x3D3D3Du},
        {"BUTTON_BORDER_COLOR", 0x000000u},
        {"TILE_BUTTON_IMAGE_BORDER_COLOR", 0xFFFFFFu},
        {"KEYBOARD_KEY_BACKGROUND_COLOR_NORMAL", 0x808080u},
        {"KEYBOARD_KEY_BACKGROUND_COLOR_SPECIAL", 0x808080u},
        {"KEYBOARD_KEY_BACKGROUND_COLOR_TOGGLE", 0x808080u},
        {"KEYBOARD_KEY_BACKGROUND_COLOR_EMPTY", 0x808080u},
        {"KEYBOARD_KEY_TEXT_COLOR_NORMAL", 0x000000u},
        {"KEYBOARD_KEY_TEXT_COLOR_SPECIAL", 0x000000u},
        {"KEYBOARD_KEY_TEXT_COLOR_TOGGLE", 0x000000u},
        {"LABEL_TEXT_COLOR", 0xFFFFFFu},
        {"LABEL_TEXT_DISABLED_COLOR", 0x3D3D3Du},
        {"HEADER_TEXT_COLOR", 0xEB8E20u},
        {"TEXT_SELECTION_BACKGROUND_COLOR", 0xEB8E20u},
        {"TEXT_SELECTION_FOREGROUND_COLOR", 0xFFFFFFu},
        {"LINK_TEXT_COLOR", 0x0094FFu},
        {"TEXT_AREA_TEXT_COLOR", 0x000000u},
        {"TEXT_AREA_BORDER_COLOR", 0x0094FFu},
        {"MESSAGE_WARNING_COLOR", 0xFFEE07u},
        {"MESSAGE_ERROR_COLOR", 0xFF2100u},
        {"MESSAGE_INFO_COLOR", 0x0094FFu},
        {"UPLOAD_STATE_UPLOADED_COLOR", 0x11FF05u},
        {"UPLOAD_STATE_UPLOADING_COLOR", 0x00137Fu},
        {"UPLOAD_STATE_FAILED_COLOR", 0xFF2100u},
        {"UPLOAD_STATE_QUEUED_COLOR", 0xEB8E20u},
        {"UPLOAD_STATE_SKIP_COLOR", 0x808080u},
        {"UPLOAD_STATE_BLOCKED_COLOR", 0xFFEE07u},
        {"TASK_STATE_UNINITIALIZED_COLOR", 0x808080u},
        {"TASK_STATE_INITIALIZED_COLOR", 0xEB8E20u},
        {"TASK_STATE_STARTED_COLOR", 0x00137Fu},
        {"TASK_STATE_COMPLETED_COLOR", 0x11FF05u},
        {"TASK_STATE_FAILED_COLOR", 0xFF2100u},
        {"TASK_STATE_CANCELING_COLOR", 0xFFEE07u},
        {"TASK_STATE_CANCELED_COLOR", 0x808080u},
        {"TASK_STATE_SKIP_COLOR", 0x808080u},
        {"AUDIO_PLAYER_BUTTON_COLOR", 0xFFFFFFu},
        {"AUDIO_PLAYER_SLIDER_COLOR", 0xFFFFFFu},
        {"AUDIO_PLAYER_BACKGROUND_COLOR", 0x000000u},
        {"AUDIO_PLAYER_BACKGROUND_ALPHA", 0.0},
        {"AUDIO_PLAYER_BORDER_COLOR", 0xFFFFFFu},
        {"AUDIO_PLAYER_BORDER_ALPHA", 0.2},
        {"POPUP_BACKGROUND_COLOR", 0xADADADu},
        {"POPUP_BORDER_COLOR", 0x000000u},
        {"POPUP_BACKGROUND_ALPHA", 1.0},
        {"POPUP_BORDER_ALPHA", 1.0},
        {"POPUP_HEADER_BACKGROUND_COLOR", 0x3D3D3Du},
        {"POPUP_HEADER_BORDER_COLOR", 0x000000u},
        {"POPUP_HEADER_BACKGROUND_ALPHA", 1.0},
        {"POPUP_HEADER_BORDER_ALPHA", 1.0},
        {"POPUP_HEADER_TEXT_COLOR", 0x000000u},
        {"POPUP_MESSAGE_TEXT_COLOR", 0x000000u},
        {"POPUP_WAITING_ANIMATION_COLOR", 0xEB8E20u},
        {"NOTIFICATION_POPUP_BACKGROUND_COLOR", 0x3D3D3Du},
        {"ACTION_BAR_BACKGROUND_COLOR", 0x3D3D3Du},
        {"ACTION_BAR_FOREGROUND_COLOR", 0x00137Fu},
        {"ACTION_BAR_BORDER_COLOR", 0x808080u},
        {"COMBOBOX_OPENBUTTON_TEXT_COLOR", 0xADADADu},
        {"COMBOBOX_OPENBUTTON_BACKGROUND_COLOR", 0x00137Fu},
        {"COMBOBOX_OPENBUTTON_BACKGROUND_ALPHA", 1.0},
        {"CHECKBOX_BACKGROUND_COLOR", 0xFFFFFFu},
        {"CHECKBOX_BORDER_COLOR", 0x00137Fu},
        {"CHECKBOX_CHECK_COLOR", 0x00137Fu},
        {"MENU_ITEM_BORDER_COLOR", 0x3D3D3Du},
        {"MENU_ITEM_BORDER_ALPHA", 1.0},
        {"MENU_ITEM_BACKGROUND_COLOR", 0xADADADu},
        {"MENU_ITEM_BACKGROUND_ALPHA", 1.0},
        {"MENU_ITEM_BACKGROUND_DRAW_DROP_SHADOW", false},
        {"MENU_ITEM_SHOW_BORDER", true},
        {"MENU_ITEM_TEXT_COLOR", 0x000000u},
        {"MENU_ITEM_TEXT_COLOR_OVER", 0x000000u},
        {"MENU_ITEM_TEXT_COLOR_DOWN", 0xFFFFFFu},
        {"EXPANDED_MENU_ITEM_BORDER_COLOR", 0x000000u},
        {"EXPANDED_MENU_ITEM_BORDER_ALPHA", 1.0},
        {"EXPANDED_MENU_ITEM_BACKGROUND_COLOR", 0xFFFFFFu},
        {"EXPANDED_MENU_ITEM_BACKGROUND_ALPHA", 1.0},
        {"EXPANDED_MENU_ITEM_BACKGROUND_DRAW_DROP_SHADOW", false},
        {"EXPANDED_MENU_ITEM_SHOW_BORDER", false},
        {"EXPANDED_MENU_ITEM_TEXT_COLOR", 0x000000u},
        {"EXPANDED_MENU_ITEM_TEXT_COLOR_OVER", 0x000000u},
        {"EXPANDED_MENU_ITEM_TEXT_COLOR_DOWN", 0x3D3D3Du},
        {"EXPANDED_PARENT_MENU_ITEM_BORDER_COLOR", 0xADADADu},
        {"EXPANDED_PARENT_MENU_ITEM_BORDER_ALPHA", 1.0},
        {"EXPANDED_PARENT_MENU_ITEM_BACKGROUND_COLOR", 0x3D3D3Du},
        {"EXPANDED_PARENT_MENU_ITEM_BACKGROUND_ALPHA", 1.0},
        {"EXPANDED_PARENT_MENU_ITEM_BACKGROUND_DRAW_DROP_SHADOW", true},
        {"EXPANDED_PARENT_MENU_ITEM_SHOW_BORDER", true},
        {"EXPANDED_PARENT_MENU_ITEM_TEXT_COLOR", 0x000000u},
        {"EXPANDED_PARENT_MENU_ITEM_TEXT_COLOR_OVER", 0x000000u},
        {"EXPANDED_PARENT_MENU_ITEM_TEXT_COLOR_DOWN", 0xFFFFFFu},
        {"TOGGLE_SWITCH_THUMB_COLOR", 0xFFFFFFu},
        {"TOGGLE_SWITCH_UNSELECTED_TEXT_COLOR", 0x000000u},
        {"TOGGLE_SWITCH_SELECTED_TEXT_COLOR", 0xFFFFFFu},
        {"TOGGLE_SWITCH_ACCENT_COLOR", 0xEB8E20u},
        {"SLIDER_THUMB_COLOR", 0xEB8E20u},
        {"SLIDER_BACKGROUND_COLOR", 0xFFFFFFu},
        {"SPLIT_BAR_BACKGROUND_COLOR", 0x00137Fu},
        {"SPLIT_BAR_ICON_COLOR", 0xFFFFFFu},
    };
    const BasicsColorTheme theme;
    EXPECT_THAT(theme.dependencies(), IsEmpty());
    const auto keys = defaults | std::views::keys;
    EXPECT_THAT(theme.keys(), testing::UnorderedElementsAreArray(keys.begin(), keys.end()));
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(theme.itemFor(key), value) << key.toStdString();
}

TEST(ColorProvider, IsUnusableUntilSetupHasReturned)
{
    // Needs a provider that has not been set up yet.
    EXPECT_EQ(messageOf(ColorProvider::popColorTheme), "Use setup() first.");
    QStringList errors;
    // The callback runs twice inside setup, once for Basics and once for the theme itself. Both
    // times the lookup fails although the theme defines the key, because values can be read only
    // after setup has returned.
    ColorProvider::setup(themeWithLinks<Basics>(1), [&] { errors << messageOf(linkColor); });
    EXPECT_EQ(errors, QStringList(2, "No value defined for 'LINK_TEXT_COLOR'!"));
}

TEST(ColorProvider, TheTopThemeOverridesAndInherits)
{
    auto& provider = ColorProvider::setup(themeWithLinks<Basics>(1));
    // A second setup returns the same provider and leaves the stack alone: the link colour below
    // stays 1 and does not become 2.
    EXPECT_EQ(&ColorProvider::setup(themeWithLinks(2)), &provider);

    // The theme's own 1 hides the link colour of Basics, while the next key is defined only in
    // Basics and comes from there.
    EXPECT_EQ(linkColor(), 1u);
    EXPECT_EQ(ColorProvider::getColor("SPLIT_BAR_ICON_COLOR"), Basics::WHITE);
    EXPECT_EQ(ColorProvider::getAlpha(Basics::AUDIO_PLAYER_BORDER_ALPHA), 0.2);
    EXPECT_TRUE(ColorProvider::getBoolean(Basics::MENU_ITEM_SHOW_BORDER));
    // A colour read as a flag is converted: black is 0 and so false. Asking for a colour map has
    // no such conversion and throws.
    EXPECT_FALSE(ColorProvider::getBoolean(Basics::BUTTON_BORDER_COLOR));
    EXPECT_THROW(ColorProvider::getColorMap(Basics::BUTTON_COLOR), TypeError);
}

TEST(ColorProvider, DependenciesComeAndGoWithTheirTheme)
{
    // Records the order of calls: 'u' is the update callback and 'e' a STACK_CHANGED event. It is
    // cleared after setup, which runs the callback too.
    QString calls;
    auto& provider = ColorProvider::setup(themeWithLinks<Basics>(1), [&] { calls += 'u'; });
    provider.addEventListener(ColorProvider::STACK_CHANGED, [&] { calls += 'e'; });
    calls.clear();

    // The night theme and the new theme give one round each, with the callback ahead of the event,
    // hence "ueue". Basics is already on the stack and adds no round.
    ColorProvider::pushColorTheme("night", themeWithLinks<Basics, NightTheme>(2));
    EXPECT_EQ(ColorProvider::getColor("SKY"), 0x33u);
    EXPECT_EQ(std::exchange(calls, {}), "ueue");

    // One pop undoes the whole push, night theme included, again in two rounds.
    ColorProvider::popColorTheme();
    EXPECT_THROW(ColorProvider::getColor("SKY"), Error);
    EXPECT_EQ(std::exchange(calls, {}), "ueue");

    // Only the root and its dependency remain, so popping, resetting and removing an unknown id
    // change nothing and report nothing.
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

    // NightTheme was pushed on its own as "a" and is also a dependency of "b"; removing "b" takes
    // it away, so SKY is gone. Basics is a dependency too but stays, being the root, and gives
    // links their blue again.
    ColorProvider::removeColorThemeById("b");
    EXPECT_THROW(ColorProvider::getColor("SKY"), Error);
    EXPECT_EQ(linkColor(), Basics::BLUE);
}

TEST(ColorProvider, AFinalProviderChangesOnlyUnderTheRootId)
{
    ColorProvider::setup(themeWithLinks(1), {}, true);
    // The true passed to setup makes the provider final, so a push under another id is ignored
    // without an error.
    ColorProvider::pushColorTheme("other", themeWithLinks(2));
    EXPECT_EQ(linkColor(), 1u);

    // Under the root id changes do get through: the root can be removed, which leaves no theme to
    // answer, and another pushed in its place. reset keeps that new root, so the colour stays 3.
    ColorProvider::removeColorThemeById(ColorProvider::ROOT_THEME_ID);
    EXPECT_THROW(linkColor(), Error);
    ColorProvider::pushColorTheme(ColorProvider::ROOT_THEME_ID, themeWithLinks(3));
    ColorProvider::reset();
    EXPECT_EQ(linkColor(), 3u);
}

TEST(ColorProvider, ExportsKeysAsATreeOfTheirWords)
{
    auto theme = themeWithLinks(Basics::BLUE);
    // The last word of a key names an attribute, the words before it the elements. Both MENU keys
    // share one element, in which SHOW nests, while LINK, which no other key shares, stays joined
    // with TEXT.
    theme->addAll({{"MENU_ALPHA", 0.5}, {"MENU_SHOW_BORDER", true}});
    ColorProvider::setup(theme);
    // Colours and flags come out as hexadecimal without leading zeros, so 0x0094FF is 0x94ff and
    // true is 0x1, while an alpha stays decimal. simplified folds line breaks and indents into
    // single spaces.
    EXPECT_EQ(
        ColorProvider::toXML().toString().simplified(),
        R"(<COLORS> <LINK_TEXT color="0x94ff" /> <MENU alpha="0.5"> <SHOW border="0x1" /> </MENU> </COLORS>)");
}

TEST(ColorMap, KeepsTheFirstColourOfAName)
{
    const ColorMap map({"a", "a"}, {1, 2});
    // The second "a" is ignored, so its 2 is lost. An unknown name gives 0, the same number as
    // black, and lists of different lengths throw.
    EXPECT_EQ(map.getColorFor("a"), 1u);
    EXPECT_EQ(map.getColorFor("b"), 0u);
    EXPECT_THROW(ColorMap({"a", "b"}, {1}), ArgumentError);
}
