#include "framework/logic/basics/Callback.h"

#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Text.h"

namespace sarvint {

Value Callback::execute2(const Value& arguments) const
{
    if (_receiver && !*_receiver)
        return {};

    // The call may drop the receiver's last owner, and this callback's.
    const auto receiver = _receiver ? (*_receiver)->keepAlive() : nullptr;
    const Call function = _call;
    if (arguments.isList())
        return function(arguments.as<ValueList>());
    return function(arguments.isNull() ? ValueList() : ValueList(1, arguments));
}

void Callback::requireCount(const ValueList& arguments, std::size_t count)
{
    if (arguments.size() != count)
        throw ArgumentError(
            formatText("The callback takes {0} arguments, not {1}.", count, arguments.size()));
}

} // namespace sarvint
