#pragma once

#include "framework/logic/basics/compare/Comparator.h"

namespace sarvint {

class Property;

/// Orders resources by the first one's `comparatorProperties`; the first difference decides.
class UniqueResourceComparator : public Comparator {
    REFLECT(UniqueResourceComparator, "de.sarvint.logic.basics.resources", Comparator)

public:
    using Comparator::Comparator;

    /// The shared ascending comparator for resources of one class.
    template<class T>
    static std::shared_ptr<const ItemComparator> of()
    {
        static const auto& comparator =
            *new std::shared_ptr(std::make_shared<UniqueResourceComparator>(typeOf<T>()));
        return comparator;
    }

    int compare(const Value& a, const Value& b) const override;

protected:
    int compareProperties(const std::shared_ptr<Property>& a, const std::shared_ptr<Property>& b) const;
};

} // namespace sarvint
