#pragma once

#include "app/Namespace.h"
#include "framework/shell/application/CustomViewNavigatorApplication.h"

namespace orvane {

class AppMenu;
class Header;

/// The app: starts the services in their order, and keeps the header and the menu in step with the screens.
class Orvane : public CustomViewNavigatorApplication {
    REFLECT(Orvane, "de.tessiform.orvane", CustomViewNavigatorApplication)
public:
    static constexpr Milliseconds DEFAULT_VIEW_TRANSITION_DURATION = 300ms;
    static constexpr Milliseconds SPLASH_MINIMUM_DISPLAY_TIME = 1500ms;

    /// Sets up the configuration, the colours, the log and the texts, and then makes the one application.
    static std::shared_ptr<Orvane> create();
    /// Brings the styles and the setups in line with the colour theme.
    static void updateColorStyles();

    ~Orvane() override;

    bool onBackHardwareButtonPressed(Event& key) override;
    bool onMenuHardwareButtonPressed(Event& key) override;
    ApplicationManager* applicationManager() override;

protected:
    void onViewChanging() override { updateHeader(); }
    void onViewChanged(Event& notice) override;

private:
    Orvane();

    void onPreinitialize();
    void onInitialize();
    void onRemovedFromStage();

    void buildHeader();
    /// Sizes the header, and then fills it for the active screen.
    void updateHeader();
    void updateHeaderContent();
    void goBack();
    void toggleMenu();
    AppMenu& menu();
    void logOut();

    std::unique_ptr<Header> _header;
    std::unique_ptr<AppMenu> _menu;
};

} // namespace orvane
