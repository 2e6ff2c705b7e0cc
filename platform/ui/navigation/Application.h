#pragma once

#include "platform/ui/containers/Group.h"

namespace platform {

class SplashScreen;

/// The component that fills the stage. Its state is "portrait" or "landscape", and is up to date when RESIZE
/// comes.
class Application : public Group {
    REFLECT(Application, "platform.ui", Group)
public:
    /// Once, after CREATION_COMPLETE.
    static constexpr EventType<Event> APPLICATION_COMPLETE{"applicationComplete"};
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};

    Application();

    void setSplashScreen(std::shared_ptr<SplashScreen> splash) { _splashScreen = std::move(splash); }
    /// For the host, which paints the stage once before it puts the application behind the splash screen.
    void showSplashScreen(Stage& stage);

protected:
    void sizeChanged(QSizeF former) override;
    void enteringStage() override;

private:
    void complete();
    void deactivate();

    std::shared_ptr<SplashScreen> _splashScreen;
};

/// The application that the object is a part of, when it is a T; else null.
template<class T = Application>
T* parentApplication(const DisplayObject& object)
{
    return dynamic_cast<T*>(object.ancestor<Application>());
}

} // namespace platform
