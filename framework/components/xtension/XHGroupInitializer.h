#pragma once

#include "framework/components/xtension/XGroup.h"
#include "framework/components/xtension/XObjectInitializer.h"

namespace sarvint {

/// A horizontal group that drives its own life cycle, once: de-initialising ends it for good.
class XHGroupInitializer : public XHGroup, public XObject {
    REFLECT(XHGroupInitializer, "de.sarvint.components.xtension", XHGroup, XObject)
public:
    /// False, and no longer settable, once the life cycle has ended.
    bool autoDestroy() const { return _initializer && _initializer->autoDestroy(); }
    void setAutoDestroy(bool autoDestroy);

    bool doPrepare() override { return true; }
    bool doInitialize() override { return !std::exchange(_initialized, true); }
    bool doDeinitialize() override;
    bool doReinitialize() override { return true; }
    bool isInitialized() const override { return _initialized; }

private:
    std::shared_ptr<XObjectInitializer> _initializer = std::make_shared<XObjectInitializer>(*this);
    bool _initialized = false;
};

} // namespace sarvint
