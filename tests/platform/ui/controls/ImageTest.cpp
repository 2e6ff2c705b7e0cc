#include "platform/ui/controls/Image.h"

#include "tests/support/Pictures.h"
#include "tests/support/Screen.h"

#include <QGraphicsScene>
#include <QPainter>

namespace rig {
namespace {

TEST(Image, FitsItsPictureAsTheScaleModeSays)
{
    const struct {
        ScaleMode mode;
        Rgb topLeft, middleLeft;
    } cases[] = {
        {ScaleMode::Letterbox, 0x00FF00, 0xFF0000},
        {ScaleMode::Stretch, 0xFF0000, 0xFF0000},
        {ScaleMode::Zoom, 0x000000, 0x000000},
    };
    Screen screen;
    screen.stage().setStyle("backgroundColor", 0x00FF00);
    const auto image =
        screen.show(make<Image>(with::source(bannerPicture()), with::width(100), with::height(100)));
    for (const auto& [mode, topLeft, middleLeft] : cases) {
        image->setScaleMode(mode);
        screen.settle();
        EXPECT_EQ(screen.pixel(2, 2), topLeft);
        EXPECT_EQ(screen.pixel(2, 50), middleLeft);
        EXPECT_EQ(screen.pixel(102, 50), 0x00FF00u);
    }
}

TEST(Image, IsSharpOnADenseMonitor)
{
    Screen screen;
    screen.show(make<Image>(with::source(bannerPicture()), with::width(10), with::height(10),
                            with::scaleMode(ScaleMode::Stretch)));
    QImage monitor(40, 40, QImage::Format_RGB32);
    monitor.setDevicePixelRatio(4);
    QPainter painter(&monitor);
    screen.stage().scene().render(&painter, {0, 0, 10, 10}, {0, 0, 10, 10});
    // The red quarter ends in the middle of a pixel.
    EXPECT_EQ(monitor.pixel(9, 20), qRgb(255, 0, 0));
    EXPECT_EQ(monitor.pixel(10, 20), qRgb(0, 0, 0));
}

TEST(Image, IsReadyOnlyWithAPictureThatLoads)
{
    Screen screen;
    const auto image = make<Image>(with::source(bannerPicture()), with::height(10));
    int notices = 0;
    image->addEventListener(Image::READY, [&] { ++notices; });
    screen.show(image);
    EXPECT_EQ(image->sourceWidth(), 200);
    EXPECT_EQ(image->width(), 40);

    image->setSource(":/images/no-such-picture.svg");
    screen.settle();
    EXPECT_TRUE(std::isnan(image->sourceWidth()));
    EXPECT_EQ(notices, 1);
}

} // namespace
} // namespace rig
