#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/collections/ItemComparator.h"

namespace sarvint {

/// Something that knows how its kind is ordered.
class Comparable {
    REFLECT_INTERFACE(Comparable, "de.sarvint.logic.basics")

public:
    virtual ~Comparable() = default;

    virtual std::shared_ptr<const ItemComparator> comparator() const = 0;

protected:
    /// This and `other`, by this one's comparator. Neither needs an owner.
    int compareWith(const Comparable& other) const;
};

/// The base of the comparators for one type. On its own it checks the type and finds all items equal.
class Comparator : public Object, public ItemComparator {
    REFLECT(Comparator, "de.sarvint.logic.basics", Object)

public:
    /// The additional types are accepted for the second item, which then comes first.
    explicit Comparator(const Type& type = typeOf<Object>(), std::vector<const Type*> additionalTypes = {},
                        bool ascending = true);

    int compare(const Value& a, const Value& b) const override { return checkTypes(a, b); }

protected:
    /// 0 when both items are of the type, 1 when `b` is of an additional one. Raises an
    /// UncomparableTypeError otherwise.
    int checkTypes(const Value& a, const Value& b) const;
    bool isAdditionalClassType(const Value& item) const;
    int valueFor(int result) const { return _ascending ? result : -result; }

    static int order(double a, double b) { return (a > b) - (a < b); }

private:
    const Type& _type;
    std::vector<const Type*> _additionalTypes;
    bool _ascending;
};

} // namespace sarvint
