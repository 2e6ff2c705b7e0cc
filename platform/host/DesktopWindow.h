#pragma once

#include "platform/runtime/core/Object.h"
#include "platform/ui/display/StageView.h"

#include <functional>

namespace platform {

/// The window that stands for the device's screen. Escape is the back key; Menu and F10 are the menu key. The
/// application is active unless the window is hidden or minimised, and ends when it is closed.
class DesktopWindow : public StageView, public Object {
public:
    explicit DesktopWindow(std::shared_ptr<Stage> stage);

    /// Shows the window. `painted` runs once the stage as it is now can be seen.
    void open(std::function<void()> painted);

protected:
    int deviceKey(int key) const override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Turns the screen as the stage asks, and scales it down if the monitor has no room for it.
    void present(QSize screenSize);

    std::function<void()> _painted;
};

} // namespace platform
