#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Value.h"
#include "platform/runtime/events/EventDispatcher.h"

namespace sarvint {

class ParsingEvent : public Event {
public:
    static constexpr EventType<ParsingEvent> WARNING{"orderedObjectWarning"};

    explicit ParsingEvent(QString message, Value data = {})
        : Event(WARNING.name), _message(std::move(message)), _data(std::move(data))
    {
    }

    const QString& message() const { return _message; }
    const Value& data() const { return _data; }

private:
    QString _message;
    Value _data;
};

/// An event source that can also warn before there is an instance to listen to.
class ParsableEventDispatcher : public EventDispatcher {
public:
    /// Sends the ParsingEvents of all subclasses.
    static EventDispatcher& warnings();

protected:
    static void dispatchOrderedWarning(QString message, Value data = {});
    static Error parsingError() { return Error("parsing error"); }
};

} // namespace sarvint
