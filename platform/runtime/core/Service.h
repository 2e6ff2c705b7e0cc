#pragma once

#include "platform/runtime/core/Error.h"

#include <memory>
#include <typeinfo>

namespace platform {

/// The slot for the one implementation of an interface that only the host can provide. The program's `main`,
/// or the test rig, fills it.
template<class Interface>
class Service {
public:
    static void install(std::shared_ptr<Interface> implementation) { slot() = std::move(implementation); }

    /// Null on a host that has no such thing.
    static Interface* find() { return slot().get(); }

    static Interface& get()
    {
        if (!find())
            throw ReferenceError(QString("The host provides no ") + typeid(Interface).name());
        return *find();
    }

private:
    static std::shared_ptr<Interface>& slot()
    {
        static auto& slot = *new std::shared_ptr<Interface>;
        return slot;
    }
};

} // namespace platform
