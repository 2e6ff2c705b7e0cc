/*
 * Ends an initialised group's life cycle and drops the driver that ran it.
 */
#include "framework/components/xtension/XHGroupInitializer.h"

namespace sarvint {

void XHGroupInitializer::setAutoDestroy(bool autoDestroy)
{
    if (_initializer)
        _initializer->setAutoDestroy(autoDestroy);
}

bool XHGroupInitializer::doDeinitialize()
{
    // A call before initialisation returns here and keeps the driver, so the start-up can still go
    // on.
    if (!std::exchange(_initialized, false))
        return false;
    _initializer.reset();
    return true;
}

} // namespace sarvint
