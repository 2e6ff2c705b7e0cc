#pragma once

#include "platform/runtime/events/EventDispatcher.h"

namespace platform {

/// One type of event of one dispatcher, as a thing to listen to. Meant to be a member of that dispatcher.
template<class E>
class NativeSignal {
public:
    NativeSignal(EventDispatcher& target, EventType<E> type) : _target(target), _type(type) {}

    /// Takes what `addEventListener` takes after the type.
    ListenerId add(auto... listener) { return _target.addEventListener(_type, std::move(listener)...); }
    void remove(ListenerId id) { _target.removeEventListener(id); }

private:
    EventDispatcher& _target;
    EventType<E> _type;
};

} // namespace platform
