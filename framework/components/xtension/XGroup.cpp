/*
 * Announces a changed width in dp after the base has handled the resize; a change of height alone
 * sends nothing here.
 */
#include "framework/components/xtension/XGroup.h"

namespace sarvint {

void XHGroup::sizeChanged(QSizeF former)
{
    HGroup::sizeChanged(former);
    if (former.width() != width())
        dispatchEvent(PropertyChangeEvent("widthDP", toDP(former.width()), widthDP(), this));
}

} // namespace sarvint
