#pragma once

#include "framework/components/xtension/XObject.h"
#include "platform/runtime/events/EventDispatcher.h"

namespace sarvint {

/// Drives an XObject from its component's notices: prepared at pre-initialisation, initialised once it is on
/// the stage, created and initialised, in whatever order. It serves one appearance on the stage and no
/// second.
class XObjectInitializer : public EventDispatcher {
public:
    /// Leaving the stage is watched only when `autoDestroy` is given here; switching it on later does
    /// nothing.
    explicit XObjectInitializer(XObject& host, bool autoDestroy = true);

    bool autoDestroy() const { return _autoDestroy; }
    void setAutoDestroy(bool autoDestroy) { _autoDestroy = autoDestroy; }

    /// Initialises the host again, provided that all three notices have come.
    void reInitHost();

protected:
    virtual void initHost() { _host.doInitialize(); }
    virtual void deInitHost() { _host.doDeinitialize(); }

    XObject& _host; // owns this driver

private:
    void onPreinitialize();
    void onStartUpNotice(Event& event);
    void onRemovedFromStage();

    EventDispatcher& _notices;
    std::size_t _awaitedNotices;
    bool _autoDestroy;
};

} // namespace sarvint
