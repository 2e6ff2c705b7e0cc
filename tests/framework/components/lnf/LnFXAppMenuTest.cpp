/*
 * Checks the size and place of the menu panel, its scrolling, and how its entries react to pointer
 * and keyboard. The fixture shows a menu that fills the stage but draws its panel only at the top
 * right, around three entries and a separator. Each entry adds its text to one shared list when
 * clicked, so tests can compare which entries fired and in what order.
 */
#include "framework/components/lnf/LnFXAppMenu.h"

#include "framework/components/xtension/XAppMenuEntry.h"
#include "framework/components/xtension/XSeperator.h"
#include "framework/configuration/ResourceAccess.h"
#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

struct AppMenu : testing::Test {
    std::shared_ptr<XAppMenuEntry> entry(const QString& text)
    {
        const auto entry =
            make<XAppMenuEntry>(with::text(text), with::imageSource(ResourceAccess::IMAGE_MISSING));
        entry->addEventListener(MouseEvent::CLICK, [this, text] { clicks << text; });
        return entry;
    }

    // The order of the members matters: the entries are made by `entry`, and the menu comes last
    // because it is built from them and shown on the screen.
    ThemedScreen screen;
    QStringList clicks;
    std::shared_ptr<XAppMenuEntry> first = entry("First");
    std::shared_ptr<XAppMenuEntry> second = entry("Second");
    std::shared_ptr<XAppMenuEntry> last = entry("Last");
    std::shared_ptr<LnFXAppMenu> menu =
        screen.show(make<LnFXAppMenu>(with::fill, with::horizontalAlign(HorizontalAlign::Right))
                        .holding({first, make<XSeperator>(), second, last}));
};

TEST_F(AppMenu, ThePanelIsAsLargeAsItsEntriesAndLetsTapsBesideItThrough)
{
    const QRectF panel = menu->bgrRect().stageBounds();
    // The panel is exactly the rectangle around the first and last entry, with no padding of its
    // own.
    EXPECT_EQ(panel, first->stageBounds() | last->stageBounds());
    EXPECT_EQ(panel.topRight(), QPointF(screen.stage().width() - 8, 8));
    EXPECT_GE(first->height(), 48);

    // This point is left of the panel but still inside the area the menu fills. The hit test must
    // find something outside the menu there, or the menu would swallow taps meant for the content
    // below it.
    const QPointF beside = panel.bottomLeft() + QPointF(-5, -5);
    EXPECT_TRUE(menu->panelContains(panel.center()));
    EXPECT_FALSE(menu->panelContains(beside));
    EXPECT_FALSE(menu->contains(screen.stage().hitTest(beside)));
}

TEST_F(AppMenu, ScrollsOnASmallScreenAndGrowsBack)
{
    const QSizeF whole = menu->bgrRect().size();
    screen.resize({180, 100});
    // A margin of 8 on every side leaves 180 - 16 = 164 by 100 - 16 = 84.
    EXPECT_EQ(menu->bgrRect().stageBounds(), QRectF(8, 8, 164, 84));
    // Dragging up scrolls the last entry into reach; the click recorded after it shows that the
    // drag itself pressed no entry.
    screen.drag({90, 85}, {90, 0});
    screen.settle();
    screen.tap("Last");
    EXPECT_THAT(clicks, ElementsAre("Last"));

    screen.resize({400, 600});
    EXPECT_EQ(menu->bgrRect().size(), whole);
}

TEST_F(AppMenu, TheKeyboardWalksAndPressesTheEnabledEntries)
{
    second->setEnabled(false);
    screen.tap("Second");
    // The first Tab goes to First and Space presses it; the second Tab skips the disabled entry
    // and goes to Last, which Return presses. The tap on Second above adds nothing either.
    for (const int key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Return})
        screen.key(key);
    EXPECT_THAT(clicks, ElementsAre("First", "Last"));
    EXPECT_EQ(second->entryText().style<Rgb>("color"), 0xAAB3B3u);
}

TEST_F(AppMenu, APressShowsAndGlowsOnlyOnRequest)
{
    const QPoint spot = (first->stageBounds().topRight() + QPointF(-10, 10)).toPoint();
    const Rgb resting = screen.pixel(spot.x(), spot.y());
    screen.press(spot);
    EXPECT_NE(screen.pixel(spot.x(), spot.y()), resting);
    // The press changes the colour by itself; the glow is a separate filter that stays off until
    // it is enabled.
    EXPECT_THAT(first->filters(), IsEmpty());
    screen.release();

    first->setGlowEnabled(true);
    screen.press(spot);
    EXPECT_EQ(first->filters().size(), 1u);
    // (1, 1) lies in the margin outside the panel, so the glow ends when the pointer leaves, even
    // though the press is still held.
    screen.moveTo({1, 1});
    EXPECT_THAT(first->filters(), IsEmpty());
}

TEST_F(AppMenu, ANestedConfigurationReachesTheBackground)
{
    const auto rect = std::make_shared<AbstractGUICfg>();
    rect->setValueFor("BACKGROUND_COLOR", 0x123456);
    const auto configuration = std::make_shared<AbstractGUICfg>();
    // The value is itself a configuration: the menu's background colour comes from the
    // BACKGROUND_COLOR inside it. A plain number under this key is therefore a type error.
    configuration->setValueFor("BACKGROUND_RECT", rect);
    menu->setGuiConfiguration(configuration);
    EXPECT_EQ(menu->backgroundColor(), 0x123456u);
    EXPECT_THROW(menu->setGUIConfigurationValue("BACKGROUND_RECT", 7), TypeError);
}

} // namespace
