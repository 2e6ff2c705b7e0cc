#pragma once

#include <QString>

#include <concepts>
#include <string_view>

namespace platform {

class EventDispatcher;

/// The name of an event, together with the class of the events that carry it.
template<class E>
struct EventType {
    consteval explicit EventType(const char* name) : name(name) {}

    std::string_view name;
};

/// Made on the stack for one dispatch.
class Event {
public:
    struct Flags {
        bool bubbles;
        bool cancelable;
    };
    enum class Phase { Capturing, AtTarget, Bubbling };

    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> COMPLETE{"complete"};

    explicit Event(EventType<Event> type, Flags flags = {}) : Event(type.name, flags) {}
    Event(const Event&) = default;
    virtual ~Event() = default;

    std::string_view type() const { return _type; }
    template<class E>
    bool is(EventType<E> type) const
    {
        return _type == type.name;
    }

    bool bubbles() const { return _flags.bubbles; }
    bool cancelable() const { return _flags.cancelable; }
    Phase phase() const { return _phase; }
    EventDispatcher* target() const { return _target; }

    /// Has an effect only on a cancelable event.
    void preventDefault() { _defaultPrevented = cancelable(); }
    bool isDefaultPrevented() const { return _defaultPrevented; }
    /// The current object's other listeners still hear the event.
    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedImmediately = true; }
    /// Prevents the default and lets no further listener hear the event.
    void consume();

    virtual QString toString() const;

protected:
    /// For derived classes, which take an `EventType` of their own and pass its name.
    explicit Event(std::string_view type, Flags flags = {}) : _type(type), _flags(flags) {}

private:
    friend class EventDispatcher;

    std::string_view _type;
    Flags _flags;
    Phase _phase = Phase::AtTarget;
    EventDispatcher* _target = nullptr;
    bool _defaultPrevented = false;
    bool _stopped = false;
    bool _stoppedImmediately = false;
};

} // namespace platform
