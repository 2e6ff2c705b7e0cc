#include "framework/logic/basics/compare/Comparator.h"

namespace sarvint {
namespace {

Value asItem(const Comparable& comparable)
{
    const auto& object = dynamic_cast<const Object&>(comparable);
    return std::shared_ptr<const Object>(object.keepAlive(), &object);
}

} // namespace

int Comparable::compareWith(const Comparable& other) const
{
    return comparator()->compare(asItem(*this), asItem(other));
}

Comparator::Comparator(const Type& type, std::vector<const Type*> additionalTypes, bool ascending)
    : _type(type), _additionalTypes(std::move(additionalTypes)), _ascending(ascending)
{
}

int Comparator::checkTypes(const Value& a, const Value& b) const
{
    if (!a.is(_type))
        throw UncomparableTypeError(_type, a);
    if (b.is(_type))
        return 0;
    if (isAdditionalClassType(b))
        return 1;
    throw UncomparableTypeError(_type, b);
}

bool Comparator::isAdditionalClassType(const Value& item) const
{
    return std::ranges::any_of(_additionalTypes, [&](const Type* type) { return item.is(*type); });
}

} // namespace sarvint
