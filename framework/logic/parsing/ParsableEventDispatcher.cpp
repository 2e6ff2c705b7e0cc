#include "framework/logic/parsing/ParsableEventDispatcher.h"

namespace sarvint {

EventDispatcher& ParsableEventDispatcher::warnings()
{
    static auto& dispatcher = *new EventDispatcher;
    return dispatcher;
}

void ParsableEventDispatcher::dispatchOrderedWarning(QString message, Value data)
{
    warnings().dispatchEvent(ParsingEvent(std::move(message), std::move(data)));
}

} // namespace sarvint
