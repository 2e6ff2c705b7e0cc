/*
 * Opens a DesktopWindow and checks that it fits the screen while its stage keeps the size of the
 * device, and that key presses, minimizing and closing reach the runtime.
 */
#include "platform/host/DesktopWindow.h"

#include "platform/runtime/system/Device.h"
#include "platform/ui/display/Stage.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>

using namespace rig;

TEST(DesktopWindow, ShowsALargeDeviceWholeAndTurnsItOnRequest)
{
    ASSERT_TRUE(Device::current().setScreen("1440x2560@560"));
    DesktopWindow window(std::make_shared<Stage>());
    bool painted = false;
    window.open([&] { painted = true; });
    ASSERT_TRUE(waitUntil([&] { return painted; }));

    EXPECT_LE(window.height(), window.screen()->availableSize().height());
    // The window may be smaller than the device, so one of its pixels can stand for several stage
    // units; hence the tolerance.
    EXPECT_NEAR(window.stage().width(), 1440, 4);
    EXPECT_NEAR(window.stage().height(), 2560, 4);

    window.stage().setAspectRatio(AspectRatio::Landscape);
    EXPECT_NEAR(window.stage().width(), 2560, 8);
}

TEST(DesktopWindow, StandsForTheDevicesKeysAndLifeCycle)
{
    auto& runtime = Runtime::instance();
    DesktopWindow window(std::make_shared<Stage>());
    window.open({});

    std::vector<int> keys;
    runtime.addEventListener(KeyboardEvent::KEY_DOWN,
                             [&](KeyboardEvent& event) { keys.push_back(event.key()); });
    for (const int key : {Qt::Key_Escape, Qt::Key_F10, Qt::Key_Menu}) {
        QKeyEvent event(QEvent::KeyPress, key, {});
        QCoreApplication::sendEvent(&window, &event);
    }
    // Escape arrives as Back and F10 as Menu, while the real menu key passes unchanged.
    EXPECT_THAT(keys, ElementsAre(Qt::Key_Back, Qt::Key_Menu, Qt::Key_Menu));

    window.showMinimized();
    EXPECT_FALSE(runtime.isActive());
    window.showNormal();
    EXPECT_TRUE(runtime.isActive());

    // Closing the window requests the exit with status 0, even though no event loop is running
    // here.
    window.close();
    EXPECT_EQ(runtime.exitStatus(), 0);
}
