/*
 * Checks how an image places its picture in its box, how finely it paints, when it says it is
 * ready, and which painted pictures the cache keeps. The image tests share a banner of 200 by 50
 * with a red left quarter, so the colour of one dot tells which part of it landed there.
 */
#include "platform/ui/controls/Image.h"

#include "platform/ui/controls/PictureCache.h"
#include "tests/support/Pictures.h"
#include "tests/support/Screen.h"

#include <QGraphicsScene>
#include <QPainter>

namespace rig {
namespace {

TEST(Image, FitsItsPictureAsTheScaleModeSays)
{
    // In a box of 100 by 100 the banner letterboxed is 100 by 25, so the ground shows at y 2 and
    // red at y 50. Zoomed it is 400 by 100 and centred, so x 2 shows its column 152, past the red
    // that ends at 100.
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
        // Just right of the box: a zoomed picture must be cut there.
        EXPECT_EQ(screen.pixel(102, 50), 0x00FF00u);
    }
}

TEST(Image, IsSharpOnADenseMonitor)
{
    Screen screen;
    screen.show(make<Image>(with::source(bannerPicture()), with::width(10), with::height(10),
                            with::scaleMode(ScaleMode::Stretch)));
    // Ten units across 40 dots: the red quarter ends at 2.5 units, which is dot 10. A picture made
    // at 10 dots and enlarged would blur that edge.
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

TEST(PictureCache, KeepsASmallPictureButNotOneAsLargeAsAScreen)
{
    const QString path = QDir::home().filePath("plain.svg");
    const auto paint = [&](const char* color) {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(QString(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                           R"(<rect width="10" height="10" fill="%1"/></svg>)")
                       .arg(color)
                       .toUtf8());
    };
    const auto colorAt = [&](QSize dots) {
        QImage shown(dots, QImage::Format_RGB32);
        QPainter painter(&shown);
        PictureCache::instance().picture(path, dots, false).paint(painter, shown.rect(), shown.rect());
        return shown.pixel(5, 5);
    };
    // The file turns blue under the same path. At 24 by 24 the kept red picture still comes back;
    // at 540 by 960 the file is read again.
    for (const QSize dots : {QSize(24, 24), QSize(540, 960)}) {
        paint("#f00");
        EXPECT_EQ(colorAt(dots), qRgb(255, 0, 0));
        paint("#00f");
        // The screen's background is one colour and holds hardly any memory, yet it is not kept.
        EXPECT_EQ(colorAt(dots), dots.width() < 100 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    }
}

} // namespace
} // namespace rig
