#pragma once

#include "platform/runtime/core/Value.h"
#include "platform/runtime/events/Event.h"

namespace platform {

/// Tells that a named property of `source` has a new value.
class PropertyChangeEvent : public Event {
public:
    static constexpr EventType<PropertyChangeEvent> PROPERTY_CHANGE{"propertyChange"};

    PropertyChangeEvent(Value property, Value oldValue, Value newValue, const Object* source,
                        EventType<PropertyChangeEvent> type = PROPERTY_CHANGE)
        : Event(type.name),
          _property(std::move(property)),
          _oldValue(std::move(oldValue)),
          _newValue(std::move(newValue)),
          _source(source)
    {
    }

    /// A name, or the position in a collection.
    const Value& property() const { return _property; }
    const Value& oldValue() const { return _oldValue; }
    const Value& newValue() const { return _newValue; }
    const Object* source() const { return _source; }

private:
    Value _property;
    Value _oldValue;
    Value _newValue;
    const Object* _source;
};

} // namespace platform
