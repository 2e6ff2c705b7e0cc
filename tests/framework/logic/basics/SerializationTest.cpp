#include "framework/logic/basics/resources/UniqueResourceList.h"
#include "tests/framework/logic/basics/Parcel.h"

using namespace rig;

namespace {

using namespace Qt::Literals;

// Worked out by hand, the counts in octal. Stored files depend on every byte.
const auto MARKER = "\0\020OBJECT_VERSION#1"_ba;
const auto PROPERTY = "\0\052de.sarvint.logic.basics.property::Property"_ba;
// clang-format off
const QByteArray PARCEL = "\0\014test::Parcel"_ba + MARKER
    + PROPERTY + "\0\011UNIQUE_ID" "\0\006Number" "\x3F\xF0\0\0\0\0\0\0"_ba
    + PROPERTY + "\0\001W" "\0\003int" "\0\0\x01\x02"_ba
    + "\0"_ba
    + "\1"_ba + PROPERTY + "\0\001S" "\0\012test::Size" "\0\012test::Size" "\0\005LARGE"_ba
    + PROPERTY + "\0\001C" "\0\005Array" "\0\0\0\2" "\0\006String" "\0\002\xC3\xBC" "\0\007Boolean" "\1"_ba;
const QByteArray LIST = "\0\065de.sarvint.logic.basics.resources::UniqueResourceList"_ba
    + "\0\0\0\1" "\0\014test::Parcel" "\0"_ba + PARCEL + "\0\014test::Parcel"_ba;
// clang-format on

QByteArray replaced(QByteArray data, const QByteArray& before, const QByteArray& after)
{
    return data.replace(before, after);
}

/// Each reading gives its resources new ids.
QByteArray withoutIds(QByteArray data)
{
    const auto beforeId = "\0\011UNIQUE_ID"
                          "\0\006Number"_ba;
    for (auto at = data.indexOf(beforeId); at >= 0; at = data.indexOf(beforeId, at + 1))
        data.replace(at + beforeId.size(), 8, QByteArray(8, 0));
    return data;
}

/// A sound list can be written, and reads back as itself.
bool isSound(const std::shared_ptr<UniqueResourceList>& list)
{
    try {
        const QByteArray written = stored(*list);
        return withoutIds(stored(*restored<UniqueResourceList>(written))) == withoutIds(written);
    } catch (const Error&) {
        return false;
    }
}

} // namespace

TEST(Serialization, TheWriterGivesExactlyTheStoredFormat)
{
    parcel(); // takes the id 0
    const auto box = parcel(258);
    box->size.set(Size::LARGE);
    box->content.set(ValueList{"ü", true});
    UniqueResourceList list(typeOf<Parcel>());
    list.addItem(box);
    EXPECT_EQ(stored(list).toPercentEncoding(), LIST.toPercentEncoding());
}

TEST(Serialization, AReadResourceHasTheStoredValuesANewIdAndLiveProperties)
{
    registerTypes<Parcel>();
    const auto box = restored<UniqueResourceList>(LIST)->toVector<Parcel>().at(0);
    EXPECT_EQ(box->uniqueId(), 0);
    EXPECT_EQ(box->weight.get(), 258);
    EXPECT_EQ(box->label.get(), std::nullopt);
    EXPECT_EQ(box->size.get(), Size::LARGE);
    EXPECT_EQ(box->content.get(), (ValueList{"ü", true}));

    int changes = 0;
    box->addEventListener(ResourceEvent::PROPERTY_CHANGE, [&] { ++changes; });
    box->weight.set(3);
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(restored<Parcel>(replaced(PARCEL, MARKER, ""))->weight.get(), 258);
    EXPECT_FALSE(restored<Parcel>(replaced(PARCEL, "LARGE", "LOOSE"))->size.get());
}

TEST(Serialization, EmptyValuesReadBackAsTheirTypeAllowsOrAreRefused)
{
    const std::pair<const Type*, Value> storable[] = {
        {&Type::boolean(), false}, {&Type::integer(), 0},    {&Type::unsignedInteger(), 0},
        {&Type::number(), 0},      {&Type::list(), nullptr}, {&typeOf<Object>(), nullptr},
    };
    for (const auto& [type, expected] : storable)
        EXPECT_EQ(restored<Property>(stored(Property("p", type)))->value(), expected);
    for (const Type* type : {&Type::text(), &Type::type(), &typeOf<Size>(), &typeOf<Parcel>()})
        EXPECT_THROW(stored(Property("p", type)), TypeError);
    EXPECT_THROW(stored(Property("p", &typeOf<Object>(), parcel())), TypeError);
    EXPECT_THROW(stored(UniqueResourceList(typeOf<Parcel>(), parcel()->comparator())), TypeError);
}

TEST(Serialization, WhatDoesNotFitIsNamedInTheError)
{
    registerTypes<Parcel>();
    const auto failure = [](const QByteArray& before, const QByteArray& after) {
        return messageOf([&] { restored<Object>(replaced(LIST, before, after)); });
    };
    EXPECT_EQ(failure("\3int", "\4uint"), "test::Parcel - error reading property W; expected value class "
                                          "type is [class int]; read type was [class uint]");
    EXPECT_EQ(failure("Parcel", "Packet"), "Type test::Packet is not defined.");
    EXPECT_EQ(failure("Parcel\0\0"_ba, "Parcel\1\0"_ba),
              "unique resource list comparator is set to be read but wasn't read successfully");

    const LogCapture log;
    EXPECT_EQ(restored<Object>("\0\6String"_ba), nullptr);
    EXPECT_EQ(log.text(), "error: readSerializable class [class String] failed; no read method defined!");
}

TEST(Serialization, NoDamageGetsPastAnError)
{
    registerTypes<Parcel>();
    for (qsizetype at = 0; at < LIST.size(); ++at) {
        EXPECT_THROW(restored<Object>(LIST.first(at)), EOFError) << at;
        for (const char byte : {'\0', '\x7F', '\xFF'}) {
            QByteArray damaged = LIST;
            damaged[at] = byte;
            std::shared_ptr<Object> read;
            try {
                read = restored<Object>(damaged);
            } catch (const Error&) {
                continue;
            }
            // Fine when the byte belongs to a value, so long as a whole list comes of it.
            const auto list = std::dynamic_pointer_cast<UniqueResourceList>(read);
            EXPECT_TRUE(list && isSound(list)) << "byte " << at << " set to " << int(byte);
        }
    }
    const QByteArray nested = (PROPERTY + "\0\0"_ba + PROPERTY).repeated(20000);
    EXPECT_EQ(messageOf([&] { restored<Object>(nested); }), "The data is nested too deeply.");

    const auto loop = parcel();
    loop->content.set(ValueList{loop});
    EXPECT_EQ(messageOf([&] { stored(*loop); }), "The data is nested too deeply.");
    loop->content.set({});
}
