#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Type.h"

namespace sarvint {

/// A component with the framework's life cycle. Whatever implements it is also an EventDispatcher.
class XObject {
    REFLECT_INTERFACE(XObject, "de.sarvint.components.xtension")
public:
    virtual ~XObject() = default;

    virtual bool doPrepare() = 0;
    /// True only when the call changed the state; so is `doDeinitialize`.
    virtual bool doInitialize() = 0;
    virtual bool doDeinitialize() = 0;
    virtual bool doReinitialize() = 0;
    virtual bool isInitialized() const = 0;
};

} // namespace sarvint
