#pragma once

#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Value.h"

namespace platform {

class ItemComparator {
public:
    virtual ~ItemComparator() = default;

    /// Negative when `a` comes first, positive when `b` does, else 0.
    virtual int compare(const Value& a, const Value& b) const = 0;
};

/// A comparator was given something that it does not order.
class UncomparableTypeError : public TypeError {
public:
    UncomparableTypeError(const Type& expectedType, Value item)
        : TypeError("Cannot compare " + (item.isNull() ? "null" : item.type()->name()) + " as "
                    + expectedType.name() + "."),
          _expectedType(&expectedType),
          _item(std::move(item))
    {
    }

    const Type& expectedType() const { return *_expectedType; }
    const Value& item() const { return _item; }

private:
    const Type* _expectedType;
    Value _item;
};

} // namespace platform
