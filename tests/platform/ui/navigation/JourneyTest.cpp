/*
 * Drives a two-screen application by touch and keys. Search hands the typed word to Results as its
 * data, Results names its rows after it, and the back key brings up a new Search that refills
 * itself from the data the old one had stored.
 */
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/List.h"
#include "platform/ui/navigation/ViewNavigatorApplication.h"
#include "platform/ui/text/TextInput.h"
#include "tests/support/Screen.h"

using namespace rig;

namespace {

/// Lists 10,000 rows that are named after its data.
class Results : public View {
    REFLECT(Results, "test", View)
public:
    Results()
    {
        addElement(make<List>(into(list), with::fill));
        // The rows wait for this event because the constructor takes no arguments and runs before
        // the pushed data is in place.
        addEventListener(PREINITIALIZE, this, [this] {
            ValueList rows;
            for (int row = 0; row < 10'000; ++row)
                rows.emplace_back(formatText("{0} {1}", data(), row));
            list->setDataProvider(std::make_shared<ArrayCollection>(std::move(rows)));
        });
    }

    std::shared_ptr<List> list;
};

class Search : public View {
    REFLECT(Search, "test", View)
public:
    Search()
    {
        addElement(make<VGroup>(with::fill)
                       .holding({
                           make<TextInput>(into(query), with::fillWidth),
                           make<Button>(with::label("Search"), on(MouseEvent::CLICK, this, &Search::search)),
                       }));
        // Refills the field when the view is made again; on the first start there is no data,
        // hence the empty string.
        bindProperty("data", this, [this] { query->setText(data().valueOr(QString())); });
    }

    std::shared_ptr<TextInput> query;

private:
    void search()
    {
        // Must come before the push: the covered view is freed, and what it typed survives only as
        // its data.
        setData(query->text());
        navigator()->pushView(typeOf<Results>(), data());
    }
};

} // namespace

TEST(Journey, TypesOnOneScreenPicksFromALongListOnTheNextAndComesBack)
{
    Screen screen;
    const auto application = std::make_shared<ViewNavigatorApplication>();
    application->setFirstViewClass(typeOf<Search>());
    screen.show(application);

    screen.tap(*screen.all<Search>().at(0)->query);
    screen.type("Row");
    screen.tap("Search");
    screen.settle();
    EXPECT_THAT(screen.all<Search>(), IsEmpty());
    EXPECT_TRUE(screen.shows("Row 0"));

    // Weak, so that the test does not keep the list alive and can see it freed after the back key.
    const Weak<List> list = screen.all<Results>().at(0)->list;
    screen.drag({270, 900}, {270, 200});
    advance(10s);
    EXPECT_FALSE(screen.shows("Row 0"));
    EXPECT_EQ(list->selectedIndex(), List::NO_SELECTION);
    // Renderers exist for the rows in and around the visible part, not for all 10,000.
    EXPECT_LT(screen.all<ItemRenderer>().size(), 30);

    screen.tapAt({270, 500});
    ASSERT_GT(list->selectedIndex(), 10);
    // The selected row must also be the one drawn under the finger, which catches an index worked
    // out without the scroll position.
    EXPECT_TRUE(screen.find(list->selectedItem().toString())
                    .ancestor<ItemRenderer>()
                    ->stageBounds()
                    .contains(270, 500));

    screen.key(Qt::Key_Back);
    screen.settle();
    EXPECT_FALSE(list);
    EXPECT_EQ(screen.all<Search>().at(0)->query->text(), "Row");
}
