/*
 * Checks enum lookup, the events and access rules of resources, and the ordering of values.
 * Resources are changed both through their fields and by property name, and listeners and log
 * lines record what came through. Property values are compared in both directions, so the sign is
 * checked along with the order.
 */
#include "framework/configuration/ResourceAccess.h"
#include "framework/logic/basics/tasks/TaskPriority.h"
#include "tests/framework/logic/basics/Parcel.h"

using namespace rig;

namespace {

// Defines ONE twice on purpose: the second definition raises the error, while the first, with
// ordinal 7, stays in force.
class Twice : public Enum {
    ENUMERATION(Twice, "test", Enum)

public:
    static constexpr Ref ONE{"ONE"};
};

void Twice::defineValues()
{
    define(ONE, 7);
    define(ONE);
}

// Names and labels sort in opposite ways, A_YES before B_NO but "No" before "Yes", so a sort shows
// which of the two it goes by.
class Answer : public EnumForGUI {
    ENUMERATION(Answer, "test", EnumForGUI)

public:
    static constexpr Ref A_YES{"A_YES"};
    static constexpr Ref B_NO{"B_NO"};
};

void Answer::defineValues()
{
    define(A_YES, NO_ICON, "Yes");
    define(B_NO, NO_ICON, "No");
}

int compareValues(const Value& a, const Value& b)
{
    return Property::sharedComparator()->compare(std::make_shared<Property>("a", nullptr, a),
                                                 std::make_shared<Property>("b", nullptr, b));
}

} // namespace

TEST(Enum, ValuesAreFoundByNameAndOrdinalBeforeTheirFirstUse)
{
    // Lookup by name needs the type to be known, and this case has not touched a Size value yet.
    registerTypes<Size>();
    const auto large = Enum::getByName("test::Size", "LARGE");
    EXPECT_EQ(large.get(), Size::LARGE.get());
    EXPECT_EQ(Size::Ref::from(large), Size::LARGE);
    EXPECT_EQ(Enum::getByOrdinal("test::Size", 1), large);
    EXPECT_EQ(large->toString(), "test::Size.LARGE");
    EXPECT_EQ(large->compareTo(Size::SMALL.get()), 1);
    EXPECT_EQ(large->compareTo(nullptr), -1);
    EXPECT_EQ(Enum::getByOrdinal("test::Size", 2), nullptr);
    EXPECT_EQ(Enum::getByName("test::Size", "HUGE"), nullptr);
    // A dot is accepted in place of the double colon and leads to the same value.
    EXPECT_EQ(Enum::getByName("test.Size", "LARGE"), large);
    EXPECT_EQ(Enum::getByOrdinal("test.Size", 1), large);
    EXPECT_EQ(Enum::values("test::Other"), nullptr);
    EXPECT_EQ(Answer::A_YES->icon(), ResourceAccess::IMAGE_MISSING);

    EXPECT_EQ(messageOf([] { Twice::ONE.get(); }), "test::Twice.ONE: Already defined");
    EXPECT_EQ(Twice::ONE->ordinal(), 7);
}

TEST(Resource, AChangeReachesTheResourcesListenersBeforeThePropertysOwn)
{
    const auto box = parcel(1);
    QStringList heard;
    box->getProperty("W")->addEventListener(PropertyEvent::PROPERTY_CHANGE, [&] { heard << "property"; });
    box->addEventListener(ResourceEvent::PROPERTY_CHANGE, [&](ResourceEvent& event) {
        heard << formatText("{0} {1}>{2}", event.property()->name(), event.oldValue(), event.value());
    });
    const LogCapture log;
    // Setting the value it already has returns false and causes neither an event nor a log line.
    EXPECT_FALSE(box->weight.set(1));
    // 2.0 is accepted for an int because it is whole; the next case shows 1.5 refused as a type
    // mismatch.
    EXPECT_TRUE(box->setProperty("W", 2.0));
    EXPECT_THAT(heard, ElementsAre("W 1>2", "property"));
    EXPECT_THAT(log.lines(),
                ElementsAre(R"(debug: resource uniqueId="0" property W change intention from "1" to "2")",
                            R"(debug: resource uniqueId="0" property W changed from "1" to "2")"));
}

TEST(Resource, AccessByNameChecksNameRightAndType)
{
    Parcel box(1);
    EXPECT_EQ(propertyErrorOf([&] { box.setProperty("W", 1.5); }), "TYPE_MISMATCH");
    EXPECT_EQ(propertyErrorOf([&] { box.setProperty("S", TaskPriority::LOW); }), "TYPE_MISMATCH");
    EXPECT_EQ(propertyErrorOf([&] { box.setProperty("C", ValueList()); }), "READ_ONLY");
    EXPECT_EQ(propertyErrorOf([&] { box.setProperty("UNIQUE_ID", 5); }), "READ_ONLY");
    EXPECT_EQ(box.weight.get(), 1);
    EXPECT_FALSE(box.setProperty("other", 1));
    EXPECT_EQ(box.getProperty("other"), nullptr);
    EXPECT_TRUE(box.hasProperty("other"));
    // Null is accepted for an int and gives 0, not the initial 1.
    EXPECT_TRUE(box.setProperty("W", nullptr));
    EXPECT_EQ(box.weight.get(), 0);
}

TEST(Comparator, PropertiesAreOrderedByTheKindOfTheirValues)
{
    // Numbers go by size and not as text, so 2 is before 10, and texts ignore case. LARGE has the
    // higher ordinal yet precedes SMALL, which is the order of their names; Answer follows its
    // labels.
    const std::pair<Value, Value> ascending[] = {
        {nullptr, false},
        {false, true},
        {2, 10},
        {"a", "B"},
        {7, "seven"},
        {parcel(1), parcel(2)},
        {TaskPriority::LOW, TaskPriority::HIGH},
        {Size::LARGE, Size::SMALL},
        {Answer::B_NO, Answer::A_YES},
    };
    for (const auto& [first, second] : ascending) {
        EXPECT_EQ(compareValues(first, second), -1) << first.toString().toStdString();
        EXPECT_EQ(compareValues(second, first), 1) << first.toString().toStdString();
    }
    EXPECT_EQ(compareValues("Ab", "aB"), 0);
    EXPECT_EQ(propertyErrorOf([] { compareValues(ValueList(), ValueList()); }), "UNCOMPARABLE_PROPERTY");
}

TEST(Comparator, ResourcesMustBeOfItsTypeAndCanBeOrderedDownward)
{
    const UniqueResourceComparator descending(typeOf<Parcel>(), {&Type::text()}, false);
    EXPECT_EQ(descending.compare(parcel(1), parcel(2)), 1);
    // Text is the additional type, but it is allowed only as the second operand: in first place it
    // throws, and null throws even in second place.
    EXPECT_EQ(descending.compare(parcel(1), "additional"), 1);
    EXPECT_THROW(descending.compare("additional", parcel(1)), UncomparableTypeError);
    EXPECT_THROW(descending.compare(parcel(1), nullptr), UncomparableTypeError);
}
