/*
 * Defines a toggle button whose default skin gives a plain, square-cornered rectangle as its
 * outline, leaving the rest to the toggle and selector base classes.
 */
#pragma once

#include "platform/ui/controls/ToggleButtonBase.h"

namespace platform {

class CheckBoxSkin : public SelectorSkin {
    REFLECT(CheckBoxSkin, "platform.ui", SelectorSkin)
protected:
    QPainterPath outline(const QRectF& box) const override { return rectPath(box); }
};

class CheckBox : public ToggleButtonBase {
    REFLECT(CheckBox, "platform.ui", ToggleButtonBase)
protected:
    const Type& defaultSkinClass() const override { return typeOf<CheckBoxSkin>(); }
};

} // namespace platform
