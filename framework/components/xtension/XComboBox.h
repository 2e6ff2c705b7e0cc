#pragma once

#include "framework/Namespace.h"
#include "platform/ui/controls/ComboBox.h"

namespace sarvint {

class XComboBox : public ComboBox {
    REFLECT(XComboBox, "de.sarvint.components.xtension", ComboBox)
public:
    XComboBox() { setStyle("borderWeightDP", 1); }

    /// Always reports a change, also for the index that is selected already.
    void setSelectedIndex(int index) override
    {
        const auto guard = keepAlive();
        const int former = selectedIndex();
        ComboBox::setSelectedIndex(index);
        dispatchEvent(IndexChangeEvent(former, index));
    }
};

} // namespace sarvint
