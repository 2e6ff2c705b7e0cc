#pragma once

#include "app/Namespace.h"
#include "framework/configuration/ResourceAccess.h"

namespace orvane {

/// The app's embedded assets. Unlike the framework's, its symbols come in their final colours and take no
/// tint.
struct ResourceAccess : sarvint::ResourceAccess {
    // White, for the header, the bars and the bubbles
    static constexpr auto IMAGE_BACK = ":/images/app/back.svg";
    static constexpr auto IMAGE_HOME = ":/images/app/home.svg";
    static constexpr auto IMAGE_MENU = ":/images/app/menu.svg";
    static constexpr auto IMAGE_REFRESH_BUTTON = ":/images/app/refresh.svg";
    static constexpr auto IMAGE_MESSAGE_READ = ":/images/app/message-read.svg";
    static constexpr auto IMAGE_MESSAGE_UNREAD = ":/images/app/message-unread.svg";
    static constexpr auto IMAGE_DELETE = ":/images/app/delete.svg";
    static constexpr auto IMAGE_SELECT = ":/images/app/select.svg";

    // Blue, for the menu and the light screens
    static constexpr auto IMAGE_LEGAL_NOTICE = ":/images/app/legal-notice.svg";
    static constexpr auto IMAGE_SETTINGS = ":/images/app/settings.svg";
    static constexpr auto IMAGE_EXIT = ":/images/app/exit.svg";
    static constexpr auto IMAGE_LOGOUT = ":/images/app/logout.svg";
    static constexpr auto IMAGE_LOGO = ":/images/app/logo.svg";
    static constexpr auto IMAGE_ICON = ":/images/app/icon.svg";

    // Made to be stretched to any shape. The first is light, for dark text; the second is dark.
    static constexpr auto IMAGE_LOGIN_BGR = ":/images/app/login-background.svg";
    static constexpr auto IMAGE_MESSAGE_LIST_BGR = ":/images/app/message-list-background.svg";

    // One drawing serves all the widths of an orientation.
    static constexpr auto IMAGE_SPLASH_LANDSCAPE_W852 = ":/images/app/splash-landscape.svg";
    static constexpr auto IMAGE_SPLASH_LANDSCAPE_W1072 = IMAGE_SPLASH_LANDSCAPE_W852;
    static constexpr auto IMAGE_SPLASH_LANDSCAPE_W1280 = IMAGE_SPLASH_LANDSCAPE_W852;
    static constexpr auto IMAGE_SPLASH_LANDSCAPE_W1600 = IMAGE_SPLASH_LANDSCAPE_W852;
    static constexpr auto IMAGE_SPLASH_LANDSCAPE_W1920 = IMAGE_SPLASH_LANDSCAPE_W852;
    static constexpr auto IMAGE_SPLASH_LANDSCAPE_W2560 = IMAGE_SPLASH_LANDSCAPE_W852;
    static constexpr auto IMAGE_SPLASH_PORTRAIT_W480 = ":/images/app/splash-portrait.svg";
    static constexpr auto IMAGE_SPLASH_PORTRAIT_W600 = IMAGE_SPLASH_PORTRAIT_W480;
    static constexpr auto IMAGE_SPLASH_PORTRAIT_W720 = IMAGE_SPLASH_PORTRAIT_W480;
    static constexpr auto IMAGE_SPLASH_PORTRAIT_W900 = IMAGE_SPLASH_PORTRAIT_W480;
    static constexpr auto IMAGE_SPLASH_PORTRAIT_W1080 = IMAGE_SPLASH_PORTRAIT_W480;
    static constexpr auto IMAGE_SPLASH_PORTRAIT_W1440 = IMAGE_SPLASH_PORTRAIT_W480;

    static constexpr auto LOCALIZATION_DE_DE = ":/locales/de_DE/Main.xml";
    static constexpr auto LOCALIZATION_EN_US = ":/locales/en_US/Main.xml";
    static constexpr auto LOCALIZATION_EN_GB = ":/locales/en_GB/Main.xml";
};

} // namespace orvane
