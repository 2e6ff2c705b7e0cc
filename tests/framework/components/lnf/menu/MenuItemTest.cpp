/*
 * Exercises a menu item on its own: how it sorts, what its named properties accept and how it
 * travels through a byte buffer. Ordering and equality are checked on one sorted array. The round
 * trip writes an item, rewinds the buffer, reads into a fresh item and compares the two by
 * property name.
 */
#include "framework/components/lnf/menu/MenuItem.h"

#include "platform/runtime/bytes/ByteBuffer.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace sarvint;

namespace {

TEST(MenuItem, SortsByOrderThenIdThenAgeAndIsEqualByItsId)
{
    const auto item = [](int id = MenuItem::NO_ID, int order = MenuItem::LAST_ORDER_ID) {
        return std::make_shared<MenuItem>(id, "", false, order);
    };
    // Braced initialisers run left to right, so the two items without arguments are created in the
    // order in which their age must sort them.
    const std::array sorted{item(9, 1), item(3, 2), item(5, 2), item(), item(), item(5)};
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LT(sorted[i]->comparator()->compare(sorted[i - 1], sorted[i]), 0) << i;
    // Both have id 5 but differ in order, which equals ignores and equalObject does not.
    EXPECT_TRUE(sorted[2]->equals(*sorted[5]));
    EXPECT_FALSE(sorted[2]->equalObject(*sorted[5]));
    // Sharing NO_ID does not make two items equal; such an item equals itself.
    EXPECT_FALSE(sorted[3]->equals(*sorted[4]));
    EXPECT_TRUE(sorted[3]->equals(*sorted[3]));
}

TEST(MenuItem, RefusesANewIdAnUnknownNameAndAWrongType)
{
    MenuItem item(1, "Title");
    EXPECT_THROW(item.setProperty("ID", 4), PropertyError);
    EXPECT_THROW(item.setProperty("SIZE", 4), PropertyError);
    EXPECT_THROW(item.setProperty("TITLE", 4), PropertyError);
    EXPECT_TRUE(item.setProperty("NON_MENU_DATA", 4));
    EXPECT_EQ(item.id(), 1);
    EXPECT_EQ(item.name(), "Title");
    EXPECT_EQ(item.nonMenuData(), 4);
}

TEST(MenuItem, ReadsBackAsItWasWrittenOrRefusesToBeWritten)
{
    const MenuItem written(7, "Title", true, 2, ":/icon.svg", 0xFF8800,
                           ValueMap{{"page", ValueList{1, "two"}}});
    ByteBuffer bytes;
    written.writeTo(bytes);
    bytes.setPosition(0);
    MenuItem read;
    EXPECT_EQ(read.readFrom(bytes), 1u);
    for (const char* name :
         {"ID", "TITLE", "NEEDS_LOCALIZATION", "ORDER_ID", "ICON_SOURCE", "COLOR", "NON_MENU_DATA"})
        EXPECT_EQ(read.getProperty(name)->value(), written.getProperty(name)->value()) << name;

    EXPECT_THROW(MenuItem().writeTo(bytes), TypeError);
    read.setNonMenuData(std::make_shared<MenuItem>());
    EXPECT_THROW(read.writeTo(bytes), TypeError);
}

} // namespace
