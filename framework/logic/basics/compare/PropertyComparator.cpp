#include "framework/logic/basics/compare/PropertyComparator.h"

#include "framework/logic/basics/enums/EnumForGUI.h"
#include "framework/logic/basics/property/Property.h"
#include "framework/logic/basics/property/PropertyError.h"

namespace sarvint {
namespace {

int compareTexts(const QString& a, const QString& b)
{
    return std::clamp(a.toLower().compare(b.toLower()), -1, 1);
}

bool isNumeric(const Value& value)
{
    return value.isNumber() || value.isBool();
}

double numberOf(const Value& value)
{
    return value.isBool() ? value.as<bool>() : value.as<double>();
}

QString shownText(const Value& value)
{
    const auto shown = value.object<EnumForGUI>();
    return shown ? shown->getText(true) : value.toString();
}

} // namespace

PropertyComparator::PropertyComparator() : Comparator(typeOf<Property>()) {}

int PropertyComparator::compare(const Value& a, const Value& b) const
{
    checkTypes(a, b);
    const auto property = a.object<Property>();
    const Value first = property->value();
    const Value second = b.object<Property>()->value();

    if (first.isNull() || second.isNull())
        return order(!first.isNull(), !second.isNull());
    if (const auto comparable = first.object<Comparable>(); comparable && second.object<Comparable>())
        return comparable->comparator()->compare(first, second);
    if (const auto comparator = first.object<ItemComparator>())
        return comparator->compare(first, second);
    if (isNumeric(first) && isNumeric(second))
        return order(numberOf(first), numberOf(second));
    if (const auto shown = first.object<EnumForGUI>(); shown && !shown->getText(false).isEmpty())
        return compareTexts(shownText(first), shownText(second));
    if (first.isText() || isNumeric(first) || first.object<Enum>())
        return compareTexts(first.toString(), second.toString());
    throw PropertyError(PropertyError::UNCOMPARABLE_PROPERTY, property->name(), property->type(), a);
}

} // namespace sarvint
