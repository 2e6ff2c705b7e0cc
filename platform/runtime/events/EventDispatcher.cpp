#include "platform/runtime/events/EventDispatcher.h"

#include <QVarLengthArray>

#include <algorithm>

namespace platform {

struct EventDispatcher::Listener {
    ListenerId id;
    std::string_view type;
    std::optional<Weak<const Object>> owner;
    MethodKey method;
    Call call;
    ListenerOptions options;
    bool removed = false;

    bool isLive() const { return !removed && (!owner || *owner); }
    bool belongsTo(const Object* object) const { return owner && *owner == object; }
};

const EventDispatcher::Listeners& EventDispatcher::listeners() const
{
    static const Listeners none;
    return _listeners ? *_listeners : none;
}

ListenerId EventDispatcher::add(std::string_view type, const Object* owner, MethodKey method, Call call,
                                ListenerOptions options)
{
    if (method != MethodKey{}) {
        if (const auto existing = find(type, owner, method, options.useCapture); existing != ListenerId{})
            return existing;
    }
    if (!_listeners)
        _listeners = std::make_unique<Listeners>();
    // Sweeping only when the vector would grow keeps the dead from piling up at a constant cost per add.
    if (_listeners->size() == _listeners->capacity())
        removeIf([](const Listener& listener) { return !listener.isLive(); });

    static std::uint64_t count = 0;
    const ListenerId id{++count};
    auto listener = std::make_shared<Listener>(Listener{id, type, {}, method, std::move(call), options});
    if (owner)
        listener->owner = owner;
    const auto place = std::ranges::upper_bound(*_listeners, options.priority, std::greater(),
                                                [](const auto& other) { return other->options.priority; });
    _listeners->insert(place, std::move(listener));
    listenerAdded(type);
    return id;
}

ListenerId EventDispatcher::find(std::string_view type, const Object* owner, MethodKey method,
                                 bool useCapture) const
{
    for (const auto& listener : listeners()) {
        if (listener->method == method && listener->type == type && listener->options.useCapture == useCapture
            && listener->belongsTo(owner))
            return listener->id;
    }
    return {};
}

void EventDispatcher::removeEventListener(ListenerId id)
{
    removeIf([id](const Listener& listener) { return listener.id == id; });
}

void EventDispatcher::removeEventListeners(const Object* owner)
{
    removeIf([owner](const Listener& listener) { return listener.belongsTo(owner); });
}

void EventDispatcher::removeIf(const std::function<bool(const Listener&)>& matches)
{
    // What a handler captured may call back when it dies, so it is freed after the list is whole again.
    Listeners leaving;
    for (const auto& listener : listeners()) {
        listener->removed = matches(*listener);
        if (listener->removed)
            leaving.push_back(listener);
    }
    if (_listeners)
        std::erase_if(*_listeners, [](const auto& listener) { return listener->removed; });
}

bool EventDispatcher::hasListener(std::string_view type) const
{
    return std::ranges::any_of(
        listeners(), [&](const auto& listener) { return listener->type == type && listener->isLive(); });
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    struct Step {
        EventDispatcher* object;
        std::shared_ptr<const Object> guard;
    };
    const auto guard = keepAlive();
    QVarLengthArray<Step, 24> ancestors;
    for (auto* object = event.bubbles() ? eventParent() : nullptr; object; object = object->eventParent())
        ancestors.append({object, object->keepAlive()});

    event._target = this;
    event._stopped = event._stoppedImmediately = false;
    for (auto step = ancestors.rbegin(); step != ancestors.rend(); ++step)
        step->object->notify(event, Event::Phase::Capturing);
    notify(event, Event::Phase::AtTarget);
    for (const Step& step : ancestors)
        step.object->notify(event, Event::Phase::Bubbling);
    return !event.isDefaultPrevented();
}

void EventDispatcher::notify(Event& event, Event::Phase phase)
{
    if (event._stopped)
        return;
    QVarLengthArray<std::shared_ptr<Listener>, 8> audience;
    for (const auto& listener : listeners()) {
        if (listener->type == event.type()
            && listener->options.useCapture == (phase == Event::Phase::Capturing))
            audience.append(listener);
    }
    for (const auto& listener : audience) {
        if (event._stoppedImmediately)
            return;
        if (!listener->isLive())
            continue;
        const auto guard = listener->owner ? (*listener->owner)->keepAlive() : nullptr;
        event._phase = phase;
        listener->call(event);
    }
}

} // namespace platform
