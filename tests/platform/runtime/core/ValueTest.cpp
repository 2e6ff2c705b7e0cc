/*
 * Checks the reflected types, the Value that carries their instances and the filling of text
 * placeholders. Three small classes serve as examples: an interface, a class that implements it
 * and a class derived from that. Types are looked up by name or through typeOf, and a Value is
 * tested with is and converted with as, which raises on the wrong kind.
 */
#include "platform/runtime/core/Value.h"

#include "platform/runtime/core/Text.h"
#include "tests/support/Testing.h"

#include <cmath>

using namespace rig;

namespace {

class Named {
    REFLECT_INTERFACE(Named, "test.zoo")
public:
    virtual ~Named() = default;
};

class Animal : public Object, public Named {
    REFLECT(Animal, "test.zoo", Object, Named)
public:
    // The argument leaves the class without a default constructor, which is why creating it
    // through its Type must raise.
    explicit Animal(int) {}
};

class Cat : public Animal {
    REFLECT(Cat, "test.zoo", Animal)
public:
    Cat() : Animal(4) {}
};

TEST(Type, IsFoundByEitherNameAndKnowsItsAncestry)
{
    registerTypes<Cat>();
    const Type& cat = Type::byName("test.zoo::Cat");
    EXPECT_EQ(Type::find("test.zoo.Cat"), &cat);
    EXPECT_EQ(cat.base(), &typeOf<Animal>());
    EXPECT_TRUE(cat.isA(typeOf<Named>()));
    EXPECT_FALSE(typeOf<Animal>().isA(cat));
    EXPECT_FALSE(typeOf<Named>().isA(typeOf<Object>()));
    EXPECT_EQ(cat.create<Animal>()->toString(), "[object Cat]");

    EXPECT_THROW(typeOf<Animal>().create(), TypeError);
    EXPECT_THROW(Type::byName("test.zoo::Dog"), ReferenceError);
    EXPECT_EQ(Type::find("uint"), &Type::unsignedInteger());
}

TEST(Value, AWholeNumberBelongsToEveryNumberTypeThatHoldsIt)
{
    // 3e9 exceeds the largest int, 2147483647, but not the largest uint, 4294967295. NAN is still
    // a number, though neither of the two.
    const struct {
        double number;
        bool isInt, isUint;
    } cases[] = {
        {3, true, true}, {-3, true, false}, {3e9, false, true}, {0.5, false, false}, {NAN, false, false}};
    for (const auto& [number, isInt, isUint] : cases) {
        EXPECT_TRUE(Value(number).is(Type::number())) << number;
        EXPECT_EQ(Value(number).is(Type::integer()), isInt) << number;
        EXPECT_EQ(Value(number).is(Type::unsignedInteger()), isUint) << number;
    }
}

TEST(Value, RaisesOnTheWrongKindWithoutQuotingTheContent)
{
    EXPECT_FALSE(messageOf<TypeError>([] { Value("secret").as<int>(); }).contains("secret"));
    EXPECT_THROW(Value().as<QString>(), TypeError);
    EXPECT_THROW(Value("square").as<AspectRatio>(), TypeError);
    EXPECT_THROW(Value(std::make_shared<Animal>(2)).as<std::shared_ptr<Cat>>(), TypeError);

    EXPECT_EQ(Value("portrait").as<AspectRatio>(), AspectRatio::Portrait);
    // The fraction is cut off towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(Value(-2.9).as<int>(), -2);
    // Null is refused for a plain text, as above, but converts to an empty optional.
    EXPECT_EQ(Value().as<std::optional<QString>>(), std::nullopt);
    EXPECT_TRUE(Value(std::shared_ptr<Named>(std::make_shared<Cat>())).is(typeOf<Cat>()));
}

TEST(Text, FillsPlaceholdersInOnePass)
{
    // The first argument looks like a placeholder itself and must not be filled again. No argument
    // belongs to {2}, so it stays as it is.
    EXPECT_EQ(formatText("{1} {0} {1} {2}", "{1}", 2.5), "2.5 {1} 2.5 {2}");
    EXPECT_EQ(formatText("{0} {1} {2} {3}", 1e10, std::optional<QString>(), ValueList{1, true},
                         std::make_shared<Cat>()),
              "10000000000 null 1,true [object Cat]");
}

} // namespace
