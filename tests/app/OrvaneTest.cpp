/*
 * Plays whole journeys through the app with RunningApp and checks what the header, the menu, the
 * popups and the links do at each stop. The header test condenses a screen into one string, so
 * that a single comparison covers both which actions are offered and their order. The device and
 * runtime state that the tests read or change is shared by the process.
 */
#include "app/ResourceAccess.h"
#include "app/views/FirstStartView.h"
#include "app/views/LoginView.h"
#include "framework/components/lnf/LnFXImageButton.h"
#include "framework/components/xtension/XAppMenuEntry.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/shell/management/PopupManager.h"
#include "platform/runtime/system/Device.h"
#include "tests/app/RunningApp.h"
#include "tests/support/RecordingUrlLauncher.h"

using namespace rig;
using namespace orvane;

namespace {

/// The header's buttons and, through the menu key, the menu's enabled entries.
QString offers(RunningApp& app)
{
    QStringList offered;
    // Any image other than the back arrow counts as "menu".
    for (const auto* button : app.screen.all<LnFXImageButton>())
        offered << (button->source() == orvane::ResourceAccess::IMAGE_BACK ? "back" : "menu");
    // The entries can be found only while the menu is open; the second press further down closes
    // it again, so the caller's next tap meets the screen and not the menu.
    app.screen.key(Qt::Key_Menu);
    for (const auto* entry : app.screen.all<XAppMenuEntry>()) {
        if (entry->enabled())
            offered << entry->text();
    }
    app.screen.key(Qt::Key_Menu);
    return offered.join(", ");
}

TEST(Orvane, TheHeaderAndTheMenuFollowTheScreen)
{
    RunningApp app;
    EXPECT_EQ(offers(app), "menu, Legal notice, Exit");
    app.tap(Keys::LOC_FIRST_START_VIEW_REGISTER);
    EXPECT_EQ(offers(app), "back, menu, Legal notice, Exit");
    // The back button comes first in the header, as the string above shows, so this returns to the
    // first screen.
    app.tap(*app.screen.all<LnFXImageButton>().at(0));
    app.enterDemoAccount();
    EXPECT_EQ(offers(app), "menu, Logout, Edit Account, Legal notice, Exit");
    app.chooseFromMenu(Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING);
    EXPECT_EQ(offers(app), "back, Logout, Legal notice, Exit");
    app.chooseFromMenu(Keys::LOC_LEGAL_NOTICE);
    EXPECT_EQ(offers(app), "back, Legal notice, Exit");
}

TEST(Orvane, OnlyATapBesideTheMenuClosesItAndOneKeyDoesOneThing)
{
    RunningApp app;
    const auto& popups = PopupManager::instance();
    app.tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
    app.chooseFromMenu(Keys::LOC_LOGOUT); // disabled here
    EXPECT_TRUE(popups.currentPopup());
    app.screen.tapAt({20, 900});
    EXPECT_FALSE(popups.currentPopup());

    app.tap(Keys::LOC_LOGIN_VIEW_FORGOT_PASSWORD);
    // Kept to compare identity: the menu key must neither close this popup nor put the menu in its
    // place.
    const auto* information = popups.currentPopup();
    app.screen.key(Qt::Key_Menu);
    EXPECT_EQ(popups.currentPopup(), information);
    // With a popup open, back may close only that popup, so the login view has to be there still.
    app.pressBack();
    EXPECT_TRUE(app.on<LoginView>());
    app.pressBack();
    app.pressBack();
    EXPECT_TRUE(app.on<FirstStartView>());
    EXPECT_FALSE(popups.currentPopup());
}

TEST(Orvane, ExitEndsTheProcessExceptOnIOS)
{
    RunningApp app;
    // The system string is global, so the old one is kept and put back before the second half.
    const QString own = std::exchange(Device::current().os, "iPhone OS 6.1 iPhone5,2");
    app.chooseFromMenu(Keys::LOC_EXIT);
    // An empty status means that no exit was asked for, which differs from an exit with status 0.
    EXPECT_EQ(Runtime::instance().exitStatus(), std::nullopt);
    Device::current().os = own;
    app.chooseFromMenu(Keys::LOC_EXIT);
    EXPECT_EQ(Runtime::instance().exitStatus(), 0);
}

TEST(LegalNotice, OpensItsLinksAndBringsTheSoftwareIntoView)
{
    const auto& launcher = RecordingUrlLauncher::install();
    RunningApp app({.device = "960x540@240"});
    app.chooseFromMenu(Keys::LOC_LEGAL_NOTICE);
    app.tap(app.screen.find(settings::MAKER_PHONE));
    app.tap(sarvint::LocalizationKeys::LOC_LIBRARIES_USED);
    // The screen is 540 high here, so a bottom edge below that number shows that the tap scrolled
    // the list into view.
    EXPECT_LT(app.screen.find("Qt (LGPL 3)").stageBounds().bottom(), 540);
    app.tap(sarvint::LocalizationKeys::LOC_PROJECT_HOMEPAGE);
    EXPECT_THAT(launcher.opened,
                ElementsAre("tel:" + QString(settings::MAKER_PHONE).remove(' '), settings::HOMEPAGE_ROBOTO));
}

} // namespace
