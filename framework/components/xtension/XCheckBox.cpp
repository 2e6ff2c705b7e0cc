/*
 * Announces a change of the truncation flag first, and then stores it as a bindable property.
 */
#include "framework/components/xtension/XCheckBox.h"

namespace sarvint {

void XCheckBox::setTruncated(bool truncated)
{
    if (truncated == _truncated)
        return;
    // A listener may drop the last reference to the check box, whose members are still needed
    // after the dispatch.
    const auto guard = keepAlive();
    dispatchEvent(PropertyChangeEvent(nullptr, _truncated, truncated, this, TRUNCATION_CHANGED));
    changeProperty("truncated", _truncated, truncated);
}

} // namespace sarvint
