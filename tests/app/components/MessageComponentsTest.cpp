/*
 * Checks two drawn components on a themed screen: the message bubble by its shapes and its icon,
 * and the colour animation by single pixels, frame by frame.
 */
#include "app/ResourceAccess.h"
#include "app/components/ColorAnimation.h"
#include "app/components/MessageBubble.h"
#include "platform/runtime/time/Frames.h"
#include "tests/support/ThemedScreen.h"

using namespace rig;
using namespace orvane;

namespace {

TEST(MessageBubble, HasAPointerBelowItsBodyAndFollowsOnlyItsPresentMessage)
{
    ThemedScreen screen;
    const auto bubble = screen.show(make<MessageBubble>(with::width(200), with::height(100)));
    const auto& shapes = bubble->graphics().shapes();
    // Of the height of 100 the body takes 80; the pointer fills the 20 below it, 10 wide from x =
    // 30.
    EXPECT_EQ(shapes.at(0).path.boundingRect(), QRectF(0, 0, 200, 80));
    EXPECT_EQ(shapes.at(1).path.boundingRect(), QRectF(30, 80, 10, 20));

    const auto former = std::make_shared<TextMessage>();
    const auto present = std::make_shared<TextMessage>();
    bubble->setMessage(former);
    bubble->setMessage(present);
    const XImage& icon = *screen.all<XImage>().at(0);
    // The bubble has let go of this message, so the change must not reach the icon.
    former->setIsRead(true);
    EXPECT_EQ(icon.source(), orvane::ResourceAccess::IMAGE_MESSAGE_UNREAD);
    present->setIsRead(true);
    EXPECT_EQ(icon.source(), orvane::ResourceAccess::IMAGE_MESSAGE_READ);
}

TEST(ColorAnimation, GrowsEachColourOverTheOneBeforeWhileItIsVisible)
{
    ThemedScreen screen;
    const auto bar = screen.show(make<ColorAnimation>(with::width(400), with::height(4)));
    // The bar is 400 wide, so x = 200 is its middle and 190 lies ten pixels to the left.
    const auto middleAndEdge = [&] { return std::pair(screen.pixel(200, 1), screen.pixel(190, 1)); };
    bar->setVisible(true);
    stepFrame();
    // After one frame red covers the middle but has not yet reached x = 190, where blue still
    // shows. After 100 frames green has the middle and red has passed 190.
    EXPECT_EQ(middleAndEdge(), std::pair(0xFF0000u, 0x0000FFu));
    for (int frame = 1; frame < 100; ++frame)
        stepFrame();
    EXPECT_EQ(middleAndEdge(), std::pair(0x00FF00u, 0xFF0000u));

    bar->setVisible(false);
    stepFrame();
    // A hidden bar must ask for no more frames.
    EXPECT_FALSE(Frames::instance().isFramePending());
}

} // namespace
