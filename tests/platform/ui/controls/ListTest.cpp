/*
 * Runs a list of 100,000 numbers through touch, keys and changes of its items, and checks that
 * rows exist just around what is in view while selection and scroll place follow the items. The
 * fixture makes rows 100 high in a list 500 high, so five fit, and it records the index of each
 * change the list reports. Changes of items or layout reach the rows with a frame, so the tests
 * settle the screen or step a frame before they look at rows. The last two tests remove the list
 * and show a bare data group.
 */
#include "platform/ui/controls/List.h"

#include "platform/runtime/time/Frames.h"
#include "platform/ui/containers/Scroller.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/TileLayout.h"
#include "tests/support/Screen.h"

namespace rig {
namespace {

// Counts how often a row was given an item. It is shared by all tests, so a test sets it to 0
// before it counts.
int bindings = 0;

/// Shows a number, and is 40, 70 or 100 high by it.
class NumberRow : public LabelItemRenderer {
    REFLECT(NumberRow, "rig", LabelItemRenderer)
public:
    NumberRow()
    {
        addEventListener(DATA_CHANGE, this, [this] {
            // A row whose data becomes null adds nothing.
            bindings += !data().isNull();
            // 0 gives 40, 1 gives 70, 2 gives 100 and 3 gives 40 again. Without abs, -5 would give
            // 40 - 60, a negative height.
            setHeight(40 + 30 * (std::abs(data().valueOr(0)) % 3));
        });
    }
};

std::shared_ptr<ArrayCollection> numbers(int count)
{
    const auto range = std::views::iota(0, count);
    return std::make_shared<ArrayCollection>(ValueList(range.begin(), range.end()));
}

class ListTest : public testing::Test {
protected:
    ListTest()
    {
        // This height wins over the one each row sets for itself, until a test sets it to nullopt.
        layout->setRowHeight(100);
        list->addEventListener(IndexChangeEvent::CHANGE,
                               [this](IndexChangeEvent& event) { changes.push_back(event.newIndex()); });
        screen.show(list);
    }

    DataGroup& group() const { return *list->dataGroup(); }
    // Finds the label by its text and takes the box of its parent, the row, so the row of that
    // number must exist at the time.
    QRectF boxOf(int number) const { return screen.find(QString::number(number)).parent()->stageBounds(); }
    QStringList rowsThat(bool (ItemRenderer::*holds)() const) const
    {
        QStringList texts;
        for (const ItemRenderer* row : screen.all<ItemRenderer>()) {
            if ((row->*holds)())
                texts << row->data().toString();
        }
        return texts;
    }

    // The order of these members matters: the list's initializer takes the items and the layout
    // declared before it.
    Screen screen;
    std::shared_ptr<ArrayCollection> items = numbers(100'000);
    std::shared_ptr<VerticalLayout> layout = std::make_shared<VerticalLayout>();
    std::shared_ptr<List> list =
        make<List>(with::width(400), with::height(500), with::layout(layout), with::dataProvider(items),
                   with::itemRenderer(factoryOf<NumberRow>()));
    std::vector<int> changes;
};

TEST_F(ListTest, OnlyTheRowsInViewExistHoweverFarItScrolls)
{
    EXPECT_EQ(screen.texts(), (QStringList{"0", "1", "2", "3", "4"}));
    // The finger itself moves the list by 400, four rows. A top row beyond 7 shows that the list
    // ran on after the release.
    screen.drag({200, 450}, {200, 50}, 80ms);
    advance(6s);
    const int top = int(group().verticalScrollPosition()) / 100;
    EXPECT_GT(top, 7);
    EXPECT_EQ(screen.texts().front(), QString::number(top));

    // Scrolls just far enough: the last row ends at the lower edge, from 400 to 500.
    list->ensureIndexIsVisible(99'999);
    screen.settle();
    EXPECT_EQ(boxOf(99'999), QRectF(0, 400, 400, 100));
    EXPECT_LE(group().numElements(), 7);
    EXPECT_THAT(changes, IsEmpty());
    advance(2s);
    EXPECT_FALSE(Clock::instance().nextDue());
}

TEST_F(ListTest, FillingItOneByOneFeedsEachVisibleRowOnce)
{
    // The rows of the first showing have been counted already.
    bindings = 0;
    items->removeAll();
    for (int i = 0; i < 5000; ++i)
        items->addItem(i + 7);
    // Adding items binds no row. The one frame after all 5000 feeds the five visible rows once
    // each.
    EXPECT_EQ(bindings, 0);
    stepFrame();
    EXPECT_EQ(bindings, 5);
    EXPECT_EQ(screen.texts().front(), "7");
    EXPECT_EQ(group().contentHeight(), 500'000);
}

TEST_F(ListTest, EveryTapIsReportedEvenOnTheSelectedRow)
{
    for (const char* row : {"1", "3", "3"})
        screen.tap(row);
    EXPECT_THAT(changes, ElementsAre(1, 3, 3));
    EXPECT_EQ(rowsThat(&ItemRenderer::selected), QStringList{"3"});
    // A selection set by code is not reported.
    list->setSelectedIndex(0);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ListTest, SeveralSelectedRowsKeepTheirOrderAndFollowTheirItems)
{
    list->setAllowMultipleSelection(true);
    // With multiple selection a tap toggles its row: 3, 0, 2 and 1 are chosen in turn, and the
    // second tap on 0 takes it out again.
    for (const char* row : {"3", "0", "2", "1", "0"})
        screen.tap(row);
    EXPECT_THAT(list->selectedItems(), ElementsAre(3, 2, 1));

    // Putting -1 in front moves 3, 2 and 1 to the indices 4, 3 and 2. Removing item 2 drops it
    // from the selection and brings 3 back to index 3, which leaves 3 and 2.
    items->addItemAt(-1, 0);
    items->removeItemAt(items->getItemIndex(2));
    screen.settle();
    EXPECT_THAT(list->selectedIndices(), ElementsAre(3, 2));
    EXPECT_EQ(screen.texts(), (QStringList{"-1", "0", "1", "3", "4"}));
    EXPECT_EQ(rowsThat(&ItemRenderer::selected), (QStringList{"1", "3"}));

    // Item 3 is in the new source too and stays selected, now at index 0, while 1 is gone. None of
    // this is reported: the five changes are the five taps.
    items->setSource({3, 8});
    EXPECT_THAT(list->selectedIndices(), ElementsAre(0));
    EXPECT_EQ(changes.size(), 5u);
}

TEST_F(ListTest, APressDoesNotChooseTheItemThatTookItsRowsPlace)
{
    // By the release, item 6 stands where 1 was pressed, and it must not be chosen.
    screen.press(boxOf(1).center());
    items->setSource({5, 6, 7});
    screen.settle();
    screen.release();
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(ListTest, TheKeysMoveAVisibleCaretAndSpaceChooses)
{
    screen.key(Qt::Key_Tab);
    EXPECT_EQ(rowsThat(&ItemRenderer::showsCaret), QStringList{"0"});
    for (const int key : {Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Down})
        screen.key(key);
    EXPECT_EQ(rowsThat(&ItemRenderer::showsCaret), QStringList{"99994"});
    // Moving the caret selects nothing.
    EXPECT_THAT(changes, IsEmpty());
    screen.key(Qt::Key_Space);
    EXPECT_THAT(changes, ElementsAre(99'994));
}

TEST_F(ListTest, RowsOfTheirOwnHeightsFollowTheFingerExactlyThroughUnmeasuredParts)
{
    // From here rows have their own heights. 50,000 % 3 is 2, so that row is 100 high.
    layout->setRowHeight(std::nullopt);
    list->ensureIndexIsVisible(50'000);
    screen.settle();
    EXPECT_EQ(boxOf(50'000), QRectF(0, 400, 400, 100));

    screen.press({200, 10});
    // Gets the drag going; from here on each move of the finger by 30 must move the rows by
    // exactly 30.
    screen.moveTo({200, 30});
    // 28 moves pull the list down by 840, into rows above that were never shown at their own
    // height. Errors in their estimated heights must not show as a jump, a gap between two rows or
    // a gap at the top.
    for (int y = 60; y < 900; y += 30) {
        const int watched = group().rows().front().index;
        const double before = boxOf(watched).top();
        screen.moveTo({200.0, 1.0 * y});
        ASSERT_EQ(boxOf(watched).top(), before + 30);
        ASSERT_EQ(boxOf(watched + 1).top(), boxOf(watched).bottom());
        ASSERT_LE(boxOf(group().rows().front().index).top(), 0);
    }
}

TEST_F(ListTest, ChangesAboveTheViewLeaveItWhereItIs)
{
    for (const auto rowHeight : {std::optional(100.0), std::optional<double>()}) {
        layout->setRowHeight(rowHeight);
        // Looks the index up anew, because the first round takes two items from above 300 and adds
        // one, which leaves it at 299.
        list->ensureIndexIsVisible(items->getItemIndex(300));
        screen.settle();
        const QRectF before = boxOf(300);
        items->removeItemAt(1);
        items->removeItemAt(1);
        items->addItemAt(-5, 0);
        screen.settle();
        EXPECT_EQ(boxOf(300), before);
    }
}

TEST_F(ListTest, TilesShareTheWidthAndKeepThePlaceWhenTheirSizeChanges)
{
    // Of the 400, padding leaves 380. Three columns of at least 110 fit with two gaps of 10, and
    // share the rest: (380 - 20) / 3 = 120. Item 4 is the second tile of the second row, at x 10 +
    // 130 and y 10 + 100.
    const auto tiles = std::make_shared<TileLayout>();
    tiles->setColumnWidth(110);
    tiles->setRowHeight(90);
    tiles->setPadding(10);
    tiles->setHorizontalGap(10);
    tiles->setVerticalGap(10);
    list->setLayout(tiles);
    screen.settle();
    EXPECT_EQ(boxOf(4), QRectF(140, 110, 120, 90));
    // Rows begin at 10, 110, 210, 310 and 410, so five rows of three are in view.
    EXPECT_EQ(screen.texts().size(), 15);

    // The top of tile row 1000, 10 + 1000 * 100, whose first item is 3000. With one column that
    // item lies three times as far down, and the view must go with it.
    group().setVerticalScrollPosition(100'010);
    screen.settle();
    tiles->setRequestedColumnCount(1);
    screen.settle();
    EXPECT_EQ(boxOf(3000), QRectF(10, 0, 380, 90));
}

TEST_F(ListTest, WithoutAScrollerOrAGridEveryItemHasItsRow)
{
    list->removeFromParent();
    const auto plain = screen.show(
        make<DataGroup>(with::dataProvider(numbers(30)), with::itemRenderer(factoryOf<NumberRow>())));
    EXPECT_EQ(plain->height(), 10 * (40 + 70 + 100));
    EXPECT_EQ(boxOf(29).bottom(), plain->height());

    // In a row the group is as high as its tallest item, 100. With item 0 removed, 1 comes first.
    plain->setLayout(std::make_shared<HorizontalLayout>());
    plain->dataProvider()->removeItemAt(0);
    screen.settle();
    EXPECT_EQ(plain->height(), 100);
    EXPECT_EQ(boxOf(1).left(), 0);
    EXPECT_EQ(boxOf(2).left(), boxOf(1).right());
}

TEST_F(ListTest, ARowGivenAnotherItemKeepsNoMarkOfTheOneBefore)
{
    list->removeFromParent();
    const auto rows = make<DataGroup>(with::layout(layout), with::dataProvider(numbers(100)),
                                      with::itemRenderer(factoryOf<LabelItemRenderer>()));
    // An owner that marks the row of one item, and leaves the others as they come.
    rows->addEventListener(RendererEvent::RENDERER_ADD, [](RendererEvent& event) {
        if (auto& row = dynamic_cast<ItemRenderer&>(event.renderer()); event.index() == 1) {
            row.setSelected(true);
            row.setShowsCaret(true);
        }
    });
    screen.show(make<Scroller>(with::width(400), with::height(500), with::viewport(rows)));
    // The tint in the middle of the row in that place, and the caret at its edge.
    const auto marks = [&](int place) {
        // x 300 is right of the short number, so the text does not colour the dot.
        return std::pair(screen.pixel(300, place * 100 + 50), screen.pixel(1, place * 100 + 50));
    };
    const auto unmarked = marks(2);
    ASSERT_NE(marks(1), unmarked);

    // Away, so that the marked row's renderer shows another item, and back.
    for (const int top : {10, 0}) {
        rows->setVerticalScrollPosition(top * 100);
        screen.settle();
        for (int place = 0; place < 5; ++place) {
            if (top + place != 1) {
                EXPECT_EQ(marks(place), unmarked) << "item " << top + place;
            }
        }
    }
    EXPECT_NE(marks(1), unmarked);
}

} // namespace
} // namespace rig
