#pragma once

#include "framework/Namespace.h"
#include "platform/ui/controls/ToggleButtonBase.h"

namespace platform {
class Line;
}

namespace sarvint {

class LnFXCheckBox;
class LnFXLabel;
class XGroup;
class XSimpleRect;

/// A box with a check mark before a label. It serves LnFXCheckBox alone.
class LnFCheckBoxSkin : public ToggleButtonSkin {
    REFLECT(LnFCheckBoxSkin, "de.sarvint.components.lnf.skins", ToggleButtonSkin)
public:
    LnFCheckBoxSkin();

    /// Null for a host of any other class.
    LnFXCheckBox* hostComponent() const;
    XSimpleRect& invisibleHitBox() const { return *_invisibleHitBox; }
    XSimpleRect& selector() const { return *_selector; }
    LnFXLabel& label() const { return *_label; }

protected:
    void hostAttached() override;
    void stateChanged() override { invalidateProperties(); }
    void commitProperties() override;

private:
    std::shared_ptr<XGroup> _content;
    std::shared_ptr<XSimpleRect> _invisibleHitBox;
    std::shared_ptr<XSimpleRect> _selector;
    std::array<std::shared_ptr<Line>, 2> _checkLines;
    std::shared_ptr<LnFXLabel> _label;
    Rgb _textColor = 0x000000;
};

} // namespace sarvint
