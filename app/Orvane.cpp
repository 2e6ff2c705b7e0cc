/*
 * Starts the app and steers the frame around its screens. create() prepares the process-wide
 * services before the constructor runs; pre-initialisation then starts push and the server
 * connection, applies the styles and builds the header, and initialisation settles the first
 * screen. From then on view and popup changes lead to updateHeader(), while header buttons and
 * hardware keys share goBack() and toggleMenu().
 */
#include "app/Orvane.h"

#include "app/BrevalisSplashScreen.h"
#include "app/Configuration.h"
#include "app/OrvaneColorTheme.h"
#include "app/OrvaneLocalization.h"
#include "app/OrvaneSetups.h"
#include "app/components/AppMenu.h"
#include "app/components/Header.h"
#include "app/server/settings/OrvaneSettingsManager.h"
#include "app/session/OrvaneManager.h"
#include "app/views/EditAccountView.h"
#include "app/views/FirstStartView.h"
#include "app/views/LegalNoticeView.h"
#include "app/views/LoginView.h"
#include "app/views/RegistrationView.h"
#include "framework/communication/push/PushService.h"
#include "framework/components/lnf/configuration/LnFGUIConfigurationManager.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "framework/logic/logging/LogSetup.h"
#include "framework/logic/system/SystemResources.h"
#include "framework/shell/management/PopupManager.h"
#include "framework/shell/popup/LnFMessagePopup.h"
#include "framework/shell/popup/WaitingPopupPlugin.h"

namespace orvane {
namespace {

/// Null until pre-initialisation: the theme's set-up runs the updater before it can answer for any colour.
StyleManager* styleManager = nullptr;

// The fold stops at the first type that matches, and classes derived from a listed one match too.
// A null view gives false, since dynamic_cast turns null into null.
template<class... Screens>
bool isAnyOf(const GenericView* view)
{
    return (dynamic_cast<const Screens*>(view) || ...);
}

} // namespace

std::shared_ptr<Orvane> Orvane::create()
{
    Configuration::setup();
    // The updater is handed over while styleManager is still null, so a call during set-up returns
    // at once.
    ColorProvider::setup(std::make_shared<OrvaneColorTheme>(), &Orvane::updateColorStyles);
    LogSetup::setup();
    LocalizationManager::setup(OrvaneLocalization());
    // std::make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<Orvane>(new Orvane);
}

Orvane::Orvane()
{
    // Provisional: onInitialize() puts LoginView here when a login is stored.
    setFirstViewClass(typeOf<FirstStartView>());
    setShowExitDialog(false);
    const auto splash = make<BrevalisSplashScreen>(with::scaleMode(ScaleMode::Letterbox));
    splash->setMinimumDisplayTime(SPLASH_MINIMUM_DISPLAY_TIME);
    setSplashScreen(splash);

    addEventListener(PREINITIALIZE, this, &Orvane::onPreinitialize);
    addEventListener(INITIALIZE, this, &Orvane::onInitialize);
    addEventListener(REMOVED_FROM_STAGE, this, &Orvane::onRemovedFromStage);
}

// Defined here because the header only forward-declares Header and AppMenu, and unique_ptr needs
// the complete types to delete them.
Orvane::~Orvane() = default;

void Orvane::onPreinitialize()
{
    using enum ViewTransition::Direction;
    // Going forward and going back mirror each other: same 300 ms, opposite direction.
    setTransitionNext({.direction = Left,
                       .duration = DEFAULT_VIEW_TRANSITION_DURATION,
                       .transitionControlsWithContent = true});
    setTransitionPrevious({.direction = Right,
                           .duration = DEFAULT_VIEW_TRANSITION_DURATION,
                           .transitionControlsWithContent = true});

    auto& push = PushService::instance();
    push.setReportRegistrationResultAsNotification(true);
    push.setSaveNotifications(true);
    push.init();
    OrvaneManager::instance().setupConnection(nullptr)->start();
    OrvaneManager::instance().init(this);

    registerOrvaneSetups();
    PopupManager::instance().addEventListener(PopupManagerEvent::TYPE_POPUP_CHANGED, this,
                                              &Orvane::updateHeader);
    PopupManager::WAITING_POPUP_PLUGIN()->setBlurBackground(true);

    // exchange() stores the pointer before the test looks at the old value. On the first run the
    // old value is null, so the block runs, and updateColorStyles() already finds the new pointer;
    // a later run skips the block.
    if (!std::exchange(styleManager, &StyleManager::instance())) {
        updateColorStyles();
        LnFGUIConfigurationManager::instance().initDefaultStyles(styleManager);
    }
    // updateHeader() dereferences _header, so the header has to exist before the first view or
    // popup change is reported.
    buildHeader();
}

/// Not in the constructor: the first label loads the fonts, and the splash screen would wait for that.
void Orvane::buildHeader()
{
    _header = std::make_unique<Header>(actionBar());
    _header->backButton().addEventListener(MouseEvent::CLICK, this, &Orvane::goBack);
    _header->menuButton().addEventListener(MouseEvent::CLICK, this, &Orvane::toggleMenu);
    // Sizes the header once by hand; the RESIZE listener covers later changes only.
    _header->sizeHeader(size());
    addEventListener(RESIZE, this, [this] { _header->sizeHeader(size()); });
}

void Orvane::onInitialize()
{
    if (hasStoredLogin())
        setFirstViewClass(typeOf<LoginView>());
}

void Orvane::onRemovedFromStage()
{
    PushService::instance().unregister();
    // The popup manager is shared by the process and would otherwise keep calling updateHeader()
    // on this object.
    PopupManager::instance().removeEventListeners(this);
}

// Static, because create() passes it on before any Orvane exists.
void Orvane::updateColorStyles()
{
    if (!styleManager)
        return;
    for (const StyleName name : {"focusColor", "inactiveTextSelectionColor", "focusedTextSelectionColor",
                                 "unfocusedTextSelectionColor"})
        styleManager->setGlobalStyle(name, ColorProvider::getColor(OrvaneColorTheme::FOCUS_COLOR));
    styleManager->setClassStyle(typeOf<ActionBar>(), "chromeColor",
                                ColorProvider::getColor(OrvaneColorTheme::HEADER_BACKGROUND_COLOR));
    LnFGUIConfigurationManager::instance().reInitDefaultConfigurations();

    // Before there is a navigation manager or an active view, the repainting of the open screen is
    // simply left out.
    const auto* navigation = OrvaneManager::instance().navigationManager();
    if (GenericView* view = navigation ? navigation->getActiveView() : nullptr)
        view->setStyle("backgroundColor",
                       ColorProvider::getColor(OrvaneColorTheme::COMPONENT_BACKGROUND_COLOR));
}

ApplicationManager* Orvane::applicationManager()
{
    return &OrvaneManager::instance();
}

void Orvane::onViewChanged(Event& notice)
{
    // The header is already updated in onViewChanging(); this second pass fills it for the view
    // that is now active.
    updateHeader();
    if (const GenericView* view = getActiveView())
        logger().debug("view changed to {0}", view->classType().name());
    CustomViewNavigatorApplication::onViewChanged(notice);
}

void Orvane::updateHeader()
{
    _header->sizeHeader(size());
    updateHeaderContent();
}

void Orvane::updateHeaderContent()
{
    const GenericView* view = getActiveView();
    // Home counts as resting only without a popup layer. With one open, restsAtHome is false and
    // the back button shows, unless home is also the first view.
    const bool restsAtHome = isHomeViewActive() && !(view && view->popupLayerActive());
    _header->backButton().setVisible(!isFirstViewActive() && !restsAtHome);
    _header->menuButton().setVisible(!isAnyOf<LegalNoticeView, EditAccountView>(view));
    // Without a view the previous title stays.
    if (view)
        _header->viewTitle().setText(localized(view->name()));
}

bool Orvane::onBackHardwareButtonPressed(Event& key)
{
    // The key counts as handled even if goBack() does nothing because a popup refuses to close.
    key.consume();
    goBack();
    return true;
}

bool Orvane::onMenuHardwareButtonPressed(Event& key)
{
    key.consume();
    toggleMenu();
    return true;
}

void Orvane::goBack()
{
    const auto* popup = PopupManager::instance().currentPopup();
    if (!popup || popup->allowCloseOnBack())
        showPreviousView();
}

// Opens the menu only over a view without a popup, and sets the entries anew at each opening. On
// EditAccountView, for example, logout is enabled and editAccount is not. The header hides its
// menu button there, but the hardware key still gets here.
void Orvane::toggleMenu()
{
    GenericView* view = getActiveView();
    if (menu().isOpen()) {
        PopupManager::instance().closeCurrentPopup();
    } else if (view && !PopupManager::instance().currentPopup()) {
        const bool logoutEnabled =
            !isAnyOf<FirstStartView, LoginView, RegistrationView, LegalNoticeView>(view);
        const bool editAccountEnabled = logoutEnabled && !isAnyOf<EditAccountView>(view);
        menu().logout->setEnabled(logoutEnabled);
        menu().editAccount->setEnabled(editAccountEnabled);
        view->showTransparentPopupWithPlugin(menu().menuOverlay, true);
    }
}

/// Built at its first use: no start waits for it, and by then the app's setups are registered.
AppMenu& Orvane::menu()
{
    if (_menu)
        return *_menu;
    _menu = std::make_unique<AppMenu>();
    _menu->logout->addEventListener(MouseEvent::CLICK, this, &Orvane::logOut);
    _menu->editAccount->addEventListener(MouseEvent::CLICK, this,
                                         [this] { showNextView(typeOf<EditAccountView>()); });
    _menu->legalNotice->addEventListener(MouseEvent::CLICK, this,
                                         [this] { showNextView(typeOf<LegalNoticeView>()); });
    _menu->exit->addEventListener(MouseEvent::CLICK, [] {
        // On iOS a click on this entry has no effect.
        if (SystemResources::OperationSystemType() != OSType::IOS)
            Runtime::instance().exit();
    });
    return *_menu;
}

void Orvane::logOut()
{
    OrvaneSettingsManager::instance().deleteLoginSettings();
    server().startDisconnect();
    // FirstStartView is among the screens on which toggleMenu() disables logout, so a second
    // logout cannot be chosen from there.
    setFirstView(typeOf<FirstStartView>());
}

} // namespace orvane
