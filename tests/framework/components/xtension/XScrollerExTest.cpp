/*
 * Checks the wrapper around a scroller: the indications it shows at the edges and the content it
 * accepts. An indication is visible where content continues beyond that edge, and scrolling
 * changes it with the next frame rather than at once.
 */
#include "framework/components/xtension/XScrollerEx.h"

#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

std::shared_ptr<Group> contentOf(double width, double height)
{
    return make<XGroup>().holding({make<UIComponent>(with::width(width), with::height(height))});
}

// Names the visible indications in the fixed order T, B, L, R, so that one string comparison
// covers all four.
std::string tornEdges(const XScrollerEx& wrapper)
{
    return std::string(wrapper.topScrollIndication().visible() ? "T" : "")
           + (wrapper.bottomScrollIndication().visible() ? "B" : "")
           + (wrapper.leftScrollIndication().visible() ? "L" : "")
           + (wrapper.rightScrollIndication().visible() ? "R" : "");
}

TEST(XScrollerEx, TearsTheEdgesBeyondWhichMoreContentLies)
{
    ThemedScreen screen;
    const auto viewport = contentOf(300, 500);
    const auto wrapper =
        screen.show(make<XScrollerEx>(with::width(200), with::height(100), with::viewport(viewport)));
    EXPECT_EQ(tornEdges(*wrapper), "BR");
    // The strips are 8 pixels thick and lie inside the wrapper: 100 - 8 = 92 and 200 - 8 = 192.
    EXPECT_EQ(wrapper->bottomScrollIndication().stageBounds(), QRectF(0, 92, 200, 8));
    EXPECT_EQ(wrapper->rightScrollIndication().stageBounds(), QRectF(192, 0, 8, 100));

    // 400 is the end of the vertical way (500 - 100), so the bottom edge closes. Across, 50 of 100
    // leaves content on both sides.
    viewport->setScrollPosition({50, 400});
    EXPECT_EQ(tornEdges(*wrapper), "BR") << "until the frame ends";
    stepFrame();
    EXPECT_EQ(tornEdges(*wrapper), "TLR");

    wrapper->setViewport(contentOf(200, 100));
    // The replaced viewport still scrolls, but must no longer affect the wrapper, whose new
    // content fits exactly.
    viewport->setScrollPosition({10, 10});
    screen.settle();
    EXPECT_EQ(tornEdges(*wrapper), "");
}

TEST(XScrollerEx, TakesOneViewportAndNoStyles)
{
    ThemedScreen screen;
    const auto viewport = contentOf(10, 10);
    const auto wrapper = make<XScrollerEx>();
    EXPECT_EQ(wrapper->numElements(), 0);
    wrapper->setContent({viewport});
    // Nothing, a component that is no viewport, the wrapper's own main group and two viewports at
    // once are all ignored, and the earlier viewport stays.
    for (const Elements& dropped : {Elements{}, Elements{make<UIComponent>()}, Elements{wrapper->mainGroup()},
                                    Elements{contentOf(1, 1), contentOf(2, 2)}}) {
        wrapper->setContent(dropped);
        EXPECT_EQ(wrapper->viewport(), viewport);
        EXPECT_EQ(wrapper->elements(), Elements{wrapper->mainGroup()});
    }
    EXPECT_EQ(messageOf([&] { wrapper->setStyle("color", 1); }),
              "style properties of scroller are wrapped! Please use wrapper function!");
}

} // namespace
