#pragma once

#include "platform/runtime/core/Object.h"

#include <functional>
#include <string_view>
#include <vector>

namespace platform {

/// Changes something when its state is entered, and gives the function that undoes it (or none).
using StateOverride = std::function<std::function<void()>()>;

/// Names are string literals.
struct ViewState {
    std::string_view name;
    std::vector<std::string_view> groups;
    std::vector<StateOverride> overrides;
};

/// Gives a property another value while the state lasts:
///
///     {"disabled", {}, {overriding(this, &Skin::alpha, &Skin::setAlpha, 0.5)}}
template<class T, class Getter, class Setter, class V>
StateOverride overriding(T* object, Getter get, Setter set, V value)
{
    return [target = Weak<T>(object), get, set, value]() -> std::function<void()> {
        if (!target)
            return nullptr;
        auto undo = [target, set, former = std::invoke(get, *target.get())] {
            if (target)
                std::invoke(set, *target.get(), former);
        };
        std::invoke(set, *target.get(), value);
        return undo;
    };
}

} // namespace platform
