/*
 * Carries an index, fixed at construction and stored without a range check, to those who listen
 * for its type name.
 */
#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/events/Event.h"

namespace sarvint {

class ItemSelectedEvent : public Event {
public:
    static constexpr EventType<ItemSelectedEvent> TYPE{"ItemSelectedEvent"};

    explicit ItemSelectedEvent(int index, Flags flags = {}) : Event(TYPE.name, flags), _index(index) {}

    int index() const { return _index; }

private:
    int _index;
};

} // namespace sarvint
