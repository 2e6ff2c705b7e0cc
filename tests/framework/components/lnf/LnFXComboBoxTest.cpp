/*
 * Checks the combo box by acting as a user would: presses, drags, wheel turns and keys go in
 * through the screen, and the tests read back the texts shown, the bounds of the open list and
 * three records kept by the fixture. Those records hold the reported index changes, the clicks
 * that got through to the page and the keys that were passed on unused. Index 81 is selected at
 * the start, so the box first shows "i1", and "i2" and "i3" are indices 82 and 83.
 */
#include "framework/components/lnf/LnFXComboBox.h"

#include "framework/components/lnf/configuration/LnFGUIConfigurationManager.h"
#include "framework/components/lnf/skins/LnFScrollBarSkins.h"
#include "framework/components/xtension/XScroller.h"
#include "framework/components/xtension/event/ItemSelectedEvent.h"
#include "tests/support/ThemedScreen.h"

namespace rig {
namespace {

/// 248 items on a scrolling page: "a0", "a1", ... with ten for each letter.
class ComboBoxTest : public testing::Test {
protected:
    ComboBoxTest()
    {
        ValueList items;
        // The letter comes from i / 10 and the digit from i % 10, so 81 gives "i1" and the last
        // item, 247, is "y7".
        for (int i = 0; i < 248; ++i)
            items.push_back(QChar('a' + i / 10) + QString::number(i % 10));
        box->setDataProvider(std::make_shared<ArrayCollection>(items));
        box->setSelectedIndex(81);
        box->addEventListener(IndexChangeEvent::CHANGE,
                              [this](IndexChangeEvent& event) { changes.push_back(event.newIndex()); });
        page->addEventListener(MouseEvent::CLICK, [this] { ++pageClicks; });
        Runtime::instance().addEventListener(KeyboardEvent::KEY_DOWN, [this] { ++unusedKeys; });
        screen.show(scroller);
    }

    QRectF listBox() const { return box->skinPart("scroller")->stageBounds(); }
    // The scroller is the one element the fixture shows, so a second one on the stage is the open
    // list.
    bool listShows() const { return screen.stage().numElements() > 1; }

    ThemedScreen screen;
    std::shared_ptr<LnFXComboBox> box = make<LnFXComboBox>(with::left(20), with::right(20), with::top(100));
    std::shared_ptr<Group> page = make<Group>().holding({box, make<UIComponent>(with::y(2000))});
    std::shared_ptr<XScroller> scroller = make<XScroller>(with::fill, with::viewport(page));
    std::vector<int> changes;
    int pageClicks = 0;
    int unusedKeys = 0;
};

TEST_F(ComboBoxTest, OpensWithinOneFrameAtTheSelectedRowAndATapChooses)
{
    EXPECT_EQ(screen.texts(), QStringList{"i1"});
    EXPECT_EQ(box->height(), 48);
    screen.press(box->stageBounds().center());
    EXPECT_NEAR(screen.find("i1").stageBounds().center().y(), listBox().center().y(), 1);
    screen.release();
    EXPECT_LT(screen.all<ItemRenderer>().size(), 13u);

    // Held weakly so that the test itself does not keep the rows alive and the last check can see
    // them go once the list closes.
    const Weak<DataGroup> rows = box->dataGroup();
    screen.tap("i3");
    EXPECT_THAT(changes, ElementsAre(83));
    EXPECT_EQ(screen.texts(), QStringList{"i3"});
    EXPECT_FALSE(rows);
}

TEST_F(ComboBoxTest, TheListStaysOnTheScreenAndScrollsWithoutMovingThePage)
{
    for (const double top : {0, 280, 550}) {
        box->setTop(top);
        screen.settle();
        screen.drag(box->stageBounds().center(), box->stageBounds().center() - QPointF(0, 100));
        EXPECT_TRUE(screen.stage().bounds().contains(listBox()));
        EXPECT_FALSE(listBox().intersects(box->stageBounds()));
        EXPECT_GT(listBox().height(), 240);

        // Read after the drag that opened the list, so only the scrolling below counts towards the
        // 90.
        const double before = box->dataGroup()->verticalScrollPosition();
        screen.drag(listBox().center(), listBox().center() - QPointF(0, 100));
        // The box starts at x = 20, so this turn at x = 5 lands beside it and must not scroll the
        // page either.
        screen.wheel({5, 300}, -1);
        screen.wheel(box->stageBounds().center(), -1);
        advance(5s);
        EXPECT_GT(box->dataGroup()->verticalScrollPosition(), before + 90);
        EXPECT_EQ(page->verticalScrollPosition(), 0);
        box->closeDropDown(false);
    }
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(ComboBoxTest, EachWayOfDismissingClosesOnlyTheListAndDropsTheProposal)
{
    // Removing the scroller has to stay last, since nothing in the loop puts it back, while a
    // disabled page is enabled again at the start of each round.
    const std::function<void()> ways[] = {
        [&] { screen.key(Qt::Key_Back); },
        [&] {
            screen.tapAt({200, 20});
        },
        [&] { screen.press(box->stageBounds().center()); },
        [&] { screen.press(box->skinPart("openButton")->stageBounds().center()); },
        [&] { page->setEnabled(false); },
        [&] { scroller->removeFromParent(); },
    };
    for (const auto& dismiss : ways) {
        page->setEnabled(true);
        screen.tap(*box->skinPart("openButton"));
        // Moves the proposal from "i1" to "i2"; a dismissal that accepted it would leave "i2" in
        // the box and 82 in the changes.
        screen.key(Qt::Key_Down);
        ASSERT_TRUE(listShows());
        dismiss();
        screen.settle();
        EXPECT_FALSE(box->isDropDownOpen());
        EXPECT_FALSE(screen.shows("i2"));
    }
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_EQ(pageClicks, 0);
    EXPECT_EQ(unusedKeys, 0);
}

TEST_F(ComboBoxTest, WorksFromTheKeyboard)
{
    // After focus and opening, the proposal goes to 82, 83 and back to 82, which Return accepts.
    for (const int key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return})
        screen.key(key);
    EXPECT_FALSE(listShows());

    screen.type("T7");
    EXPECT_TRUE(listBox().contains(screen.find("t7").stageBounds()));
    // The pause ends the search for "t7", so the next letters start a new one: each b moves on by
    // a row, through indices 10 and 11 to 12.
    advance(2s);
    screen.type("bbb");
    screen.key(Qt::Key_Return);
    EXPECT_THAT(changes, ElementsAre(82, 12));

    unusedKeys = 0;
    // With the list closed the box has no use for this key and passes it on.
    screen.key(Qt::Key_Back);
    EXPECT_EQ(unusedKeys, 1);
}

TEST_F(ComboBoxTest, CodeAndRowsThatSendAnEventAlwaysReportAChange)
{
    // Index 81 is already selected, yet setting it from code is still reported.
    box->setSelectedIndex(81);
    screen.tap(*box);
    // The index in the event decides, not the row that sends it: "i2" is row 82, but 5 is chosen.
    ItemSelectedEvent event(5, {.bubbles = true});
    screen.stage().addEventListener(ItemSelectedEvent::TYPE, [] { ADD_FAILURE() << "the event went on"; });
    screen.find("i2").dispatchEvent(event);
    EXPECT_THAT(changes, ElementsAre(81, 5));
}

TEST_F(ComboBoxTest, PaddingReachesTheSelectedItemAndEveryKeyIsRefused)
{
    const double before = screen.find("i1").stageBounds().left();
    box->setStyle("paddingLeft", 30);
    screen.settle();
    EXPECT_EQ(screen.find("i1").stageBounds().left(), before + 30);
    EXPECT_EQ(messageOf([&] { box->setGUIConfigurationValue("COLOR", 1); }),
              "de.sarvint.components.lnf::LnFXComboBox::setGUIConfigurationValue(COLOR, 1) Unknown cfg key!");
}

TEST_F(ComboBoxTest, ItsPartsStayInsideANarrowBox)
{
    EXPECT_GE(box->preferredSize().width(), 144);
    for (const double width : {104, 60}) {
        // With the left side fixed at 20 this leaves exactly the wanted width; for 104, the right
        // side is the stage width less 124.
        box->setRight(screen.stage().width() - 20 - width);
        screen.settle();
        ASSERT_EQ(box->width(), width);
        for (const auto part : {"openButton", "labelBackground"})
            EXPECT_TRUE(box->stageBounds().contains(box->skinPart(part)->stageBounds())) << part << width;
    }
}

TEST_F(ComboBoxTest, ScrollBarsWearTheThemeAndShowOnlyInTouchMode)
{
    LnFGUIConfigurationManager::instance().initDefaultStyles(nullptr);
    LnFGUIConfigurationManager::instance().initDefaultStyles(&StyleManager::instance());
    screen.drag({200, 500}, {200, 400});
    const QPoint thumb = screen.all<LnFVScrollBarThumbSkin>().at(0)->stageBounds().center().toPoint();
    EXPECT_EQ(screen.pixel(thumb.x(), thumb.y()),
              ColorProvider::getColor(BasicsColorTheme::SCROLLER_THUMB_BACKGROUND_COLOR));

    scroller->setStyle("interactionMode", "mouse");
    screen.drag({200, 500}, {200, 400});
    EXPECT_THAT(screen.all<ScrollBar>(), IsEmpty());
}

TEST_F(ComboBoxTest, ThePlainSkinOpensAgainAndAgain)
{
    box->setSkinClass<ComboBoxSkin>();
    screen.settle();
    for (const char* item : {"i2", "i4"}) {
        screen.tap(*box);
        screen.tap(item);
        EXPECT_EQ(screen.texts(), QStringList{item});
    }
}

} // namespace
} // namespace rig
