#pragma once

#include "platform/runtime/core/Object.h"
#include "platform/runtime/events/Event.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

struct ListenerOptions {
    /// Hear a bubbling event on its way down to a descendant, instead of at the target and on the way up.
    bool useCapture = false;
    /// Higher is earlier. Listeners of one priority are called in the order they were added.
    int priority = 0;
};

/// Names one registration. The default names none.
enum class ListenerId : std::uint64_t {};

/// The source of events.
///
///     button->addEventListener(MouseEvent::CLICK, this, &LoginView::submit);
///     button->addEventListener(MouseEvent::CLICK, this, [this](MouseEvent& event) { ... });
///
/// A handler takes the event or nothing. With an owner the listener is weak: it ends with the owner, and the
/// owner is kept alive for each call. Without one it is strong: the dispatcher holds all that it captures.
///
/// During a dispatch:
/// - a listener that is added to the current object waits for the next event;
/// - a listener that was removed, or whose owner is gone, is skipped;
/// - the target and the objects on its path stay alive, and the path stays as it was at the start;
/// - an exception from a handler ends the dispatch and reaches the caller.
class EventDispatcher : public Object {
public:
    /// A method is registered once for each owner and phase, however often it is added.
    template<class E, class Owner, class Handler>
    ListenerId addEventListener(EventType<E> type, Owner* owner, Handler handler,
                                ListenerOptions options = {})
    {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            auto call = adapt<E>([=](auto&... event) -> decltype(void((owner->*handler)(event...))) {
                (owner->*handler)(event...);
            });
            return add(type.name, rootOf(owner), keyOf(handler), std::move(call), options);
        } else {
            return add(type.name, rootOf(owner), {}, adapt<E>(std::move(handler)), options);
        }
    }

    template<class E, class Handler>
    ListenerId addEventListener(EventType<E> type, Handler handler, ListenerOptions options = {})
    {
        return add(type.name, nullptr, {}, adapt<E>(std::move(handler)), options);
    }

    template<class E, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void removeEventListener(EventType<E> type, Owner* owner, Method method, bool useCapture = false)
    {
        removeEventListener(find(type.name, rootOf(owner), keyOf(method), useCapture));
    }
    void removeEventListener(ListenerId id);
    /// Removes all listeners of that owner.
    void removeEventListeners(const Object* owner);

    template<class E>
    bool hasEventListener(EventType<E> type) const
    {
        return hasListener(type.name);
    }
    /// Whether this object or one on the path above it has such a listener.
    template<class E>
    bool willTrigger(EventType<E> type) const
    {
        return hasEventListener(type) || (eventParent() && eventParent()->willTrigger(type));
    }

    /// False when a listener prevented the default.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    bool dispatchEvent(EventType<Event> type) { return dispatchEvent(Event(type)); }

protected:
    /// The next object on the path of a bubbling event.
    virtual EventDispatcher* eventParent() const { return nullptr; }
    virtual void listenerAdded(std::string_view /*type*/) {}

private:
    struct Listener;
    using Call = std::function<void(Event&)>;
    using MethodKey = std::array<std::uintptr_t, 2>;

    template<class E, class Handler>
    static Call adapt(Handler handler)
    {
        return [handler = std::move(handler)](Event& event) mutable {
            // Two event classes may use one name; a handler hears only its own.
            auto* typed = dynamic_cast<E*>(&event);
            if (!typed)
                return;
            if constexpr (std::is_invocable_v<Handler&, E&>)
                handler(*typed);
            else
                handler();
        };
    }

    template<class Owner>
    static const Object* rootOf(Owner* owner)
    {
        return &dynamic_cast<const Object&>(*owner);
    }

    template<class Method>
    static MethodKey keyOf(Method method)
    {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof key);
        return key;
    }

    ListenerId add(std::string_view type, const Object* owner, MethodKey method, Call call,
                   ListenerOptions options);
    ListenerId find(std::string_view type, const Object* owner, MethodKey method, bool useCapture) const;
    void removeIf(const std::function<bool(const Listener&)>& matches);
    bool hasListener(std::string_view type) const;
    void notify(Event& event, Event::Phase phase);

    using Listeners = std::vector<std::shared_ptr<Listener>>;
    const Listeners& listeners() const;

    /// Most objects never get a listener, and a list holds thousands of them.
    std::unique_ptr<Listeners> _listeners;
};

} // namespace platform
