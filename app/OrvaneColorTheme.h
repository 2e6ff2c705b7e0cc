/*
 * Names the app's colours in two forms that must not be confused. The Rgb constants are finished
 * values, while the string constants are keys that ColorProvider::getColor() resolves against the
 * theme in force. Some keys are the app's own and the others are aliases of the base theme's, so
 * callers can write OrvaneColorTheme:: for both. Code that should follow a change of theme has to
 * ask by key.
 */
#pragma once

#include "app/Namespace.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace orvane {

/// The app's colours, laid over the framework's.
class OrvaneColorTheme : public ColorTheme {
    // Derives from ColorTheme, not from BasicsColorTheme; the latter's keys are visible here only
    // through the aliases below.
    REFLECT(OrvaneColorTheme, "de.tessiform.orvane", ColorTheme)

    using Basics = BasicsColorTheme;

public:
    // The values are written as 0xRRGGBB: this one is red 218, green 255 and blue 127.
    static constexpr Rgb LIME = 0xDAFF7F;
    // The splash screen uses this value directly as its background, without a key.
    static constexpr Rgb BLUE = 0x005687;
    static constexpr Rgb LIGHT_BLUE = 0x33789F;
    static constexpr Rgb ORANGE = 0xFA8E03;
    static constexpr Rgb WHITE = 0xFFFFFF;
    static constexpr Rgb BLACK = 0x000000;
    // Equal parts of red, green and blue make a neutral grey: 0x80 is 128 of 255, about half
    // brightness, and 0xE5 below is 229.
    static constexpr Rgb GREY_MEDIUM = 0x808080;
    static constexpr Rgb GREY_LIGHT = 0xE5E5E5;

    // The app's own keys
    static constexpr auto BACKGROUND_COLOR = "BACKGROUND_COLOR";
    // Orvane::updateColorStyles() gives the action bar's chromeColor this colour, not
    // ACTION_BAR_BACKGROUND_COLOR.
    static constexpr auto HEADER_BACKGROUND_COLOR = "HEADER_BACKGROUND_COLOR";
    static constexpr auto MENU_FOREGROUND_COLOR = "MENU_FOREGROUND_COLOR";
    // The menu's foreground and background each have a plain and a selected key; change them
    // together, or selected text may lose its contrast.
    static constexpr auto MENU_FOREGROUND_SELECTED_COLOR = "MENU_FOREGROUND_SELECTED_COLOR";
    static constexpr auto MENU_BACKGROUND_COLOR = "MENU_BACKGROUND_COLOR";
    static constexpr auto MENU_BACKGROUND_SELECTED_COLOR = "MENU_BACKGROUND_SELECTED_COLOR";
    static constexpr auto LIST_REGULAR_COLOR = "LIST_REGULAR_COLOR";
    static constexpr auto LIST_SELECTED_COLOR = "LIST_SELECTED_COLOR";
    // One key feeds four global styles: the focus colour and the three text selection colours.
    // Changing it recolours selected text as well.
    static constexpr auto FOCUS_COLOR = "FOCUS_COLOR";
    static constexpr auto SEPARATOR_COLOR = "SEPARATOR_COLOR";
    static constexpr auto MENU_TEXT_COLOR = "MENU_TEXT_COLOR";
    static constexpr auto MENU_TEXT_DISABLED_COLOR = "MENU_TEXT_DISABLED_COLOR";
    // An own key beside the base theme's LIST_ITEM_TEXT_COLOR, so read entries can be coloured
    // apart from the others.
    static constexpr auto LIST_ITEM_TEXT_READ_COLOR = "LIST_ITEM_TEXT_READ_COLOR";

    // Keys of the base theme
    static constexpr auto BUTTON_COLOR = Basics::BUTTON_COLOR;
    static constexpr auto CONTENT_BACKGROUND_COLOR = Basics::CONTENT_BACKGROUND_COLOR;
    // Also painted behind the active view whenever updateColorStyles() runs with a view open.
    static constexpr auto COMPONENT_BACKGROUND_COLOR = Basics::COMPONENT_BACKGROUND_COLOR;
    static constexpr auto COMPONENT_BORDER_COLOR = Basics::COMPONENT_BORDER_COLOR;
    static constexpr auto BUTTON_BACKGROUND_COLOR = Basics::BUTTON_BACKGROUND_COLOR;
    static constexpr auto BUTTON_TEXT_COLOR = Basics::BUTTON_TEXT_COLOR;
    static constexpr auto BUTTON_BORDER_COLOR = Basics::BUTTON_BORDER_COLOR;
    // The header mixes both groups: its text colour is a base key, its background an own one.
    static constexpr auto HEADER_TEXT_COLOR = Basics::HEADER_TEXT_COLOR;
    static constexpr auto GROUP_BACKGROUND_COLOR = Basics::GROUP_BACKGROUND_COLOR;
    static constexpr auto LABEL_TEXT_COLOR = Basics::LABEL_TEXT_COLOR;
    static constexpr auto LINK_TEXT_COLOR = Basics::LINK_TEXT_COLOR;
    static constexpr auto LIST_ITEM_BACKGROUND_COLOR = Basics::LIST_ITEM_BACKGROUND_COLOR;
    static constexpr auto LIST_ITEM_BORDER_COLOR = Basics::LIST_ITEM_BORDER_COLOR;
    static constexpr auto LIST_ITEM_TEXT_COLOR = Basics::LIST_ITEM_TEXT_COLOR;
    static constexpr auto LIST_ITEM_TEXT_HIGHLIGHT_COLOR = Basics::LIST_ITEM_TEXT_HIGHLIGHT_COLOR;
    static constexpr auto LIST_ITEM_INACTIVE_TEXT_COLOR = Basics::LIST_ITEM_INACTIVE_TEXT_COLOR;
    static constexpr auto LIST_ITEM_ICON_COLOR = Basics::LIST_ITEM_ICON_COLOR;
    static constexpr auto LIST_ITEM_INACTIVE_ICON_COLOR = Basics::LIST_ITEM_INACTIVE_ICON_COLOR;
    static constexpr auto LIST_ITEM_SELECTION_OVERLAY_COLOR = Basics::LIST_ITEM_SELECTION_OVERLAY_COLOR;
    static constexpr auto LIST_ITEM_INACTIVE_SELECTION_OVERLAY_COLOR =
        Basics::LIST_ITEM_INACTIVE_SELECTION_OVERLAY_COLOR;
    static constexpr auto SCROLLER_INDICATION_BACKGROUND_COLOR = Basics::SCROLLER_INDICATION_BACKGROUND_COLOR;
    static constexpr auto SCROLLER_INDICATION_BORDER_COLOR = Basics::SCROLLER_INDICATION_BORDER_COLOR;
    static constexpr auto SCROLLER_THUMB_BACKGROUND_COLOR = Basics::SCROLLER_THUMB_BACKGROUND_COLOR;
    static constexpr auto SCROLLER_THUMB_BORDER_COLOR = Basics::SCROLLER_THUMB_BORDER_COLOR;
    static constexpr auto NOTIFICATION_POPUP_BACKGROUND_COLOR = Basics::NOTIFICATION_POPUP_BACKGROUND_COLOR;
    static constexpr auto IMAGE_BUTTON_GLOW_COLOR = Basics::IMAGE_BUTTON_GLOW_COLOR;
    static constexpr auto TEXT_SELECTION_BACKGROUND_COLOR = Basics::TEXT_SELECTION_BACKGROUND_COLOR;
    static constexpr auto TEXT_SELECTION_FOREGROUND_COLOR = Basics::TEXT_SELECTION_FOREGROUND_COLOR;
    static constexpr auto POPUP_BACKGROUND_COLOR = Basics::POPUP_BACKGROUND_COLOR;
    // The ALPHA keys stand for opacities, not colours, and go with the COLOR key of the same stem.
    static constexpr auto POPUP_BACKGROUND_ALPHA = Basics::POPUP_BACKGROUND_ALPHA;
    static constexpr auto POPUP_BORDER_COLOR = Basics::POPUP_BORDER_COLOR;
    static constexpr auto POPUP_BORDER_ALPHA = Basics::POPUP_BORDER_ALPHA;
    static constexpr auto POPUP_HEADER_BACKGROUND_COLOR = Basics::POPUP_HEADER_BACKGROUND_COLOR;
    static constexpr auto POPUP_HEADER_BACKGROUND_ALPHA = Basics::POPUP_HEADER_BACKGROUND_ALPHA;
    static constexpr auto POPUP_HEADER_BORDER_COLOR = Basics::POPUP_HEADER_BORDER_COLOR;
    static constexpr auto POPUP_HEADER_BORDER_ALPHA = Basics::POPUP_HEADER_BORDER_ALPHA;
    static constexpr auto POPUP_HEADER_TEXT_COLOR = Basics::POPUP_HEADER_TEXT_COLOR;
    static constexpr auto POPUP_MESSAGE_TEXT_COLOR = Basics::POPUP_MESSAGE_TEXT_COLOR;
    static constexpr auto POPUP_WAITING_ANIMATION_COLOR = Basics::POPUP_WAITING_ANIMATION_COLOR;
    static constexpr auto ACTION_BAR_BACKGROUND_COLOR = Basics::ACTION_BAR_BACKGROUND_COLOR;
    static constexpr auto ACTION_BAR_FOREGROUND_COLOR = Basics::ACTION_BAR_FOREGROUND_COLOR;
    static constexpr auto ACTION_BAR_BORDER_COLOR = Basics::ACTION_BAR_BORDER_COLOR;

    // Orvane::create() makes the instance and gives it to ColorProvider::setup(), before the
    // application object exists.
    OrvaneColorTheme();
};

} // namespace orvane
