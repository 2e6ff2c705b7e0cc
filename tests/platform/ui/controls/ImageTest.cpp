#include "platform/ui/controls/Image.h"

#include "tests/support/Pictures.h"
#include "tests/support/Screen.h"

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
