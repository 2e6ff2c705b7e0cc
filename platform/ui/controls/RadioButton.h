#pragma once

#include "platform/ui/controls/ToggleButtonBase.h"

namespace platform {

class RadioButton;

/// Radio buttons of which at most one is selected. Event::CHANGE tells that the user chose another.
class RadioButtonGroup : public EventDispatcher {
public:
    RadioButton* selection() const;

private:
    friend class RadioButton;

    Weak<RadioButton> _latest;
};

class RadioButtonSkin : public SelectorSkin {
    REFLECT(RadioButtonSkin, "platform.ui", SelectorSkin)
protected:
    QPainterPath outline(const QRectF& box) const override { return ellipsePath(box); }
};

/// A click only ever selects it. Those without a group form one with their siblings.
class RadioButton : public ToggleButtonBase {
    REFLECT(RadioButton, "platform.ui", ToggleButtonBase)
public:
    const std::shared_ptr<RadioButtonGroup>& group() const { return _group; }
    void setGroup(std::shared_ptr<RadioButtonGroup> group);
    void setSelected(bool selected) override;

protected:
    const Type& defaultSkinClass() const override { return typeOf<RadioButtonSkin>(); }
    void clicked() override;

private:
    void deselectOthers();

    std::shared_ptr<RadioButtonGroup> _group;
};

} // namespace platform
