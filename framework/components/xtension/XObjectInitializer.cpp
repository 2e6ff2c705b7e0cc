/*
 * Turns a component's start-up and removal notices into life cycle calls on its host.
 * PREINITIALIZE prepares the host; three further notices are counted down, and the last to come
 * initialises it. Leaving the stage ends the listening and, if autoDestroy is still on,
 * de-initialises the host.
 */
#include "framework/components/xtension/XObjectInitializer.h"

#include "platform/ui/core/UIComponent.h"

namespace sarvint {
namespace {

constexpr std::array START_UP_NOTICES{UIComponent::ADDED_TO_STAGE, UIComponent::CREATION_COMPLETE,
                                      UIComponent::INITIALIZE};

} // namespace

// The cast throws std::bad_cast for a host that is no EventDispatcher.
XObjectInitializer::XObjectInitializer(XObject& host, bool autoDestroy)
    : _host(host),
      _notices(dynamic_cast<EventDispatcher&>(host)),
      _awaitedNotices(START_UP_NOTICES.size()),
      _autoDestroy(autoDestroy)
{
    _notices.addEventListener(UIComponent::PREINITIALIZE, this, &XObjectInitializer::onPreinitialize);
    for (const auto notice : START_UP_NOTICES)
        _notices.addEventListener(notice, this, &XObjectInitializer::onStartUpNotice);
    if (autoDestroy)
        _notices.addEventListener(UIComponent::REMOVED_FROM_STAGE, this,
                                  &XObjectInitializer::onRemovedFromStage);
}

void XObjectInitializer::reInitHost()
{
    if (_awaitedNotices == 0)
        initHost();
}

void XObjectInitializer::onPreinitialize()
{
    _notices.removeEventListener(UIComponent::PREINITIALIZE, this, &XObjectInitializer::onPreinitialize);
    _host.doPrepare();
}

void XObjectInitializer::onStartUpNotice(Event& event)
{
    // A notice is unhooked when it first arrives, so a repeat cannot lower the count twice: it
    // goes 3, 2, 1, 0.
    for (const auto notice : START_UP_NOTICES) {
        if (event.is(notice))
            _notices.removeEventListener(notice, this, &XObjectInitializer::onStartUpNotice);
    }
    --_awaitedNotices;
    reInitHost();
}

void XObjectInitializer::onRemovedFromStage()
{
    _notices.removeEventListeners(this);
    // This comes last because the host may destroy this driver in doDeinitialize, as
    // XHGroupInitializer does.
    if (_autoDestroy)
        deInitHost();
}

} // namespace sarvint
