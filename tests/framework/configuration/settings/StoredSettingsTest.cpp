/*
 * Builds the bytes of a settings group by hand and checks that reading them and writing the result
 * gives the same bytes. The helpers nest, from a length-prefixed text through a property record to
 * the head of a resource and of an item, and storedGroup joins them in stream order. Ids are
 * blanked in the written bytes before the comparison.
 */
#include "framework/configuration/settings/SettingsGroup.h"
#include "tests/framework/logic/basics/Parcel.h"

using namespace rig;

namespace {

using namespace Qt::Literals;

// A group with a version and one element, put together by hand without the writer.
QByteArray text(const QByteArray& ascii)
{
    // The length takes two bytes, high byte first. The high one is fixed at zero, so a text can
    // have at most 255 bytes; "now" becomes 0, 3, n, o, w.
    return "\0"_ba + static_cast<char>(ascii.size()) + ascii;
}

QByteArray field(const QByteArray& name, const QByteArray& type, const QByteArray& value)
{
    return text("de.sarvint.logic.basics.property::Property") + text(name) + text(type) + value;
}

const QByteArray BEFORE_ID = text("UNIQUE_ID") + text("Number");
// Before an optional property, YES announces its record and NO means that none follows.
const QByteArray NO = "\0"_ba;
const QByteArray YES = "\1"_ba;

QByteArray resource(const QByteArray& tag)
{
    return text(tag) + text("OBJECT_VERSION#1") + field("UNIQUE_ID", "Number", QByteArray(8, 0));
}

QByteArray item(const QByteArray& tag, const QByteArray& kind, const QByteArray& name)
{
    const QByteArray kinds = "de.sarvint.logic.settings::SettingsItemType";
    return resource(tag) + field("SETTINGS_ITEM_TYPE", kinds, text(kinds) + text(kind))
           + field("SETTINGS_ITEM_NAME", "String", text(name));
}

// The _ba literals keep their zero bytes, where a plain char pointer would end at the first one,
// so four-byte integers such as 0 0 0 1 arrive whole.
QByteArray storedGroup()
{
    const QByteArray versionTag = "de.sarvint.logic.version::MigratableVersion";
    const QByteArray listTag = "de.sarvint.logic.basics.resources::UniqueResourceList";
    const QByteArray itemType = text("de.sarvint.logic.settings::SettingsItem");
    // clang-format off
    const QByteArray version = resource(versionTag)
        + field("VERSION_HIGH", "int", "\0\0\0\1"_ba) + field("VERSION_MID", "int", "\0\0\0\2"_ba)
        + field("VERSION_LOW", "int", "\0\0\0\3"_ba) + field("VERSION_BUILD", "int", "\0\0\0\4"_ba)
        + YES + field("VERSION_EXTENSION", "String", text("rc")) + NO
        + YES + field("MIGRATIONVERSIONS", "Array", "\0\0\0\1"_ba + text("String") + text("00.00.01"));
    const QByteArray element = item("de.sarvint.logic.settings::SettingsElement", "SETTING", "e") + NO
        + field("SETTINGS_ELEMENT_VALUECLASS", "Class", text("String"))
        + YES + field("SETTINGS_ELEMENT_VALUE", "String", text("now"))
        + YES + field("SETTINGS_ELEMENT_VALUEDEFAULT", "String", text(""));
    return item("de.sarvint.logic.settings::SettingsGroup", "GROUP", "g")
        + YES + field("SETTINGS_ITEM_VERSION", versionTag, version)
        + field("SETTINGS_GROUP_STORE_ENCRYPTED", "Boolean", YES)
        + field("SETTINGS_GROUP_ELEMENTS", listTag,
                text(listTag) + "\0\0\0\1"_ba + itemType + NO + element + itemType);
    // clang-format on
}

QByteArray withoutIds(QByteArray data)
{
    // The replacement is as long as what it replaces, so positions hold; searching on from at + 1
    // reaches the ids of nested resources.
    for (auto at = data.indexOf(BEFORE_ID); at >= 0; at = data.indexOf(BEFORE_ID, at + 1))
        data.replace(at + BEFORE_ID.size(), 8, QByteArray(8, 0));
    return data;
}

} // namespace

TEST(StoredSettings, ANewProcessReadsATreeAndWritesTheSameBytes)
{
    registerTypes<SettingsGroup>();
    const auto group = restored<SettingsGroup>(storedGroup());
    EXPECT_EQ(group->toString(), "\n[\nG:g encrypted=true version=01.02.03-004.rc"
                                 "\n(\nE:e valueClass=[class String] value=now defaultValue=)\n]\n");
    // Percent encoding keeps zero bytes readable in the message if the two differ.
    EXPECT_EQ(withoutIds(stored(*group)).toPercentEncoding(), storedGroup().toPercentEncoding());
}
