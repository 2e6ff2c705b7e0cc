#include "framework/logic/basics/resources/UniqueResourceList.h"

#include "tests/framework/logic/basics/Parcel.h"

#include <utility>

using namespace rig;

namespace {

using ListEvent = UniqueResourceListEvent;

std::vector<int> weights(const UniqueResourceList& list)
{
    std::vector<int> result;
    for (const auto& box : list.toVector<Parcel>())
        result.push_back(box->weight.get());
    return result;
}

struct SortedList : testing::Test {
    SortedList()
    {
        for (const auto& box : {heavy, light, middle})
            list.addItem(box);
        list.addEventListener(CollectionEvent::COLLECTION_CHANGE,
                              [this](CollectionEvent& event) { heard << toText(event.location()); });
        list.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [this] { heard << "property"; });
        for (const auto type :
             {ListEvent::RESOURCE_ADDED, ListEvent::RESOURCE_REMOVED, ListEvent::LIST_CLEARED,
              ListEvent::RESOURCE_UPDATED, ListEvent::RESOURCE_ALREADY_CONTAINED})
            list.addEventListener(type, [this, type] { heard << type.name.data(); });
    }

    QString events() { return std::exchange(heard, {}).join(' '); }

    std::shared_ptr<Parcel> light = parcel(1), middle = parcel(5), heavy = parcel(9);
    UniqueResourceList list{typeOf<Parcel>(), UniqueResourceComparator::of<Parcel>()};
    QStringList heard;
};

} // namespace

TEST_F(SortedList, TakesEachValueOnceAtItsPlace)
{
    list.addItem(parcel(7));
    EXPECT_EQ(events(), "2 property RESOURCE_ADDED");
    list.addItem(parcel(7));
    EXPECT_EQ(events(), "RESOURCE_ALREADY_CONTAINED");
    EXPECT_FALSE(list.removeItem(parcel(7)));
    EXPECT_TRUE(list.removeItem(light));
    EXPECT_EQ(events(), "0 property RESOURCE_REMOVED");
    EXPECT_THAT(weights(list), ElementsAre(5, 7, 9));
    EXPECT_THAT(weights(*list.slice(1, 100)), ElementsAre(7, 9));
}

TEST_F(SortedList, FollowsItsMembersChanges)
{
    light->weight.set(10);
    EXPECT_EQ(events(), "0 property RESOURCE_REMOVED 2 property RESOURCE_ADDED");
    heavy->label.set("fragile");
    heavy->size.set(Size::LARGE);
    EXPECT_EQ(events(), "1 RESOURCE_UPDATED");
    middle->weight.set(9);
    EXPECT_EQ(events(), "0 property RESOURCE_REMOVED RESOURCE_ALREADY_CONTAINED");
    middle->weight.set(2);
    EXPECT_THAT(weights(list), ElementsAre(9, 10));
}

TEST_F(SortedList, BulkChangesAreOneReset)
{
    list.setItems({});
    list.addItems({parcel(5), parcel(0)});
    EXPECT_THAT(weights(list), ElementsAre(0, 1, 5, 5, 9));
    list.setItems({heavy});
    light->weight.set(3);
    list.removeAll();
    EXPECT_EQ(events(), "-1 LIST_CLEARED -1 LIST_CLEARED -1 LIST_CLEARED");
}

TEST_F(SortedList, RefusesANullMemberAndChangesNothing)
{
    for (const bool listen : {false, true}) {
        EXPECT_THROW(list.setItems({parcel(2), nullptr}, listen), TypeError);
        EXPECT_THROW(list.addItems({nullptr, parcel(2)}, listen), TypeError);
    }
    EXPECT_EQ(events(), "");
    list.addItem(parcel(7));
    EXPECT_THAT(weights(list), ElementsAre(1, 5, 7, 9));
    EXPECT_EQ(list.toString().count("Parcel"), 4);
}

TEST_F(SortedList, RefusesForeignItemsAndChosenPositions)
{
    EXPECT_EQ(messageOf([&] { list.addItem("text"); }), "item must be of class type [class Parcel]");
    EXPECT_EQ(messageOf<UniqueResourceListException>([&] { list.addItemAt(parcel(), 0); }),
              "addItemAt not supported - list is auto sorted set");
    EXPECT_THROW(list.removeItemAt(3), RangeError);
    EXPECT_THROW(list.slice(-1, 2), RangeError);
    EXPECT_EQ(messageOf([] { UniqueResourceList{Type::text()}; }),
              "type class must be of type [class UniqueResource]");

    UniqueResourceList texts(Type::text(), nullptr, false);
    Value refused;
    texts.addEventListener(ListEvent::RESOURCE_NOT_UNIQUE,
                           [&](ListEvent& event) { refused = event.nonUniqueResource(); });
    texts.addItem("text");
    EXPECT_EQ(refused, "text");
}

TEST(UniqueResourceList, WithoutAComparatorAChangedMemberGoesToTheEnd)
{
    UniqueResourceList list;
    for (const int kilos : {3, 1, 2})
        list.addItem(parcel(kilos));
    list[0]->setProperty("W", 0);
    EXPECT_THAT(weights(list), ElementsAre(1, 2, 0));
}
