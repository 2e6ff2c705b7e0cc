/*
 * Shows the stage in a window of the device's screen size and turns window events into calls on
 * the runtime. The constructor sizes the window, and a change of the stage's aspect ratio sizes it
 * again. open() shows it and leaves a callback that the next paint uses up.
 */
#include "platform/host/DesktopWindow.h"

#include "platform/ui/display/Stage.h"

#include <QCloseEvent>
#include <QScreen>

namespace platform {
namespace {

constexpr QSize SMALLEST_WINDOW{100, 100};
/// The share of the monitor that a scaled window takes; the rest is for its frame.
constexpr double MONITOR_SHARE = 0.92;

QSize turned(QSize size, AspectRatio ratio)
{
    // A square counts as portrait, and transposing it changes nothing. Any matches neither side,
    // so the size stays as it is.
    const bool isLandscape = size.width() > size.height();
    return ratio == (isLandscape ? AspectRatio::Portrait : AspectRatio::Landscape) ? size.transposed() : size;
}

void setActive(bool active)
{
    guarded([=] { Runtime::instance().setActive(active); });
}

} // namespace

DesktopWindow::DesktopWindow(std::shared_ptr<Stage> shown) : StageView(std::move(shown))
{
    setWindowTitle(Runtime::instance().descriptor().name);
    setMinimumSize(SMALLEST_WINDOW);
    present(stage().fullScreenSize());
    stage().addEventListener(Stage::ASPECT_RATIO_CHANGE, this, [this] { present(stage().size().toSize()); });
}

void DesktopWindow::present(QSize screenSize)
{
    const QSizeF wanted = turned(screenSize, stage().aspectRatio());
    const QSizeF room = screen()->availableSize();
    const double fit = std::min(room.width() / wanted.width(), room.height() / wanted.height());
    // Never enlarges. A 1080x1920 screen with 1920x1040 free gives fit 0.542 and zoom 0.498, so
    // the window becomes 538x956.
    const double zoom = fit < 1 ? fit * MONITOR_SHARE : 1;
    resize(int(wanted.width() * zoom), int(wanted.height() * zoom));
    setZoom(zoom);
}

void DesktopWindow::open(std::function<void()> painted)
{
    _painted = std::move(painted);
    show();
    activateWindow(); // without a window manager nobody else gives it the keyboard
    setFocus();
}

int DesktopWindow::deviceKey(int key) const
{
    switch (key) {
    case Qt::Key_Escape: return Qt::Key_Back;
    case Qt::Key_F10: return Qt::Key_Menu;
    default: return key;
    }
}

void DesktopWindow::paintEvent(QPaintEvent* event)
{
    StageView::paintEvent(event);
    // Queued, because the picture reaches the monitor only after this event.
    if (const auto painted = std::exchange(_painted, nullptr))
        QMetaObject::invokeMethod(
            this, [painted] { guarded(painted); }, Qt::QueuedConnection);
}

void DesktopWindow::showEvent(QShowEvent* event)
{
    StageView::showEvent(event);
    setActive(!isMinimized());
}

void DesktopWindow::hideEvent(QHideEvent* event)
{
    StageView::hideEvent(event);
    setActive(false);
}

void DesktopWindow::changeEvent(QEvent* event)
{
    StageView::changeEvent(event);
    // A minimised window can still count as visible to Qt, so both states are asked.
    if (event->type() == QEvent::WindowStateChange)
        setActive(isVisible() && !isMinimized());
}

void DesktopWindow::closeEvent(QCloseEvent*)
{
    Runtime::instance().exit();
}

} // namespace platform
