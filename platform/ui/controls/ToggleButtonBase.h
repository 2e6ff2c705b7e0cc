#pragma once

#include "platform/ui/controls/ButtonBase.h"

namespace platform {

/// A button that is on or off. Event::CHANGE tells of a change that the user made. Bindable: "selected".
class ToggleButtonBase : public ButtonBase {
    REFLECT(ToggleButtonBase, "platform.ui", ButtonBase)
public:
    bool selected() const { return _selected; }
    virtual void setSelected(bool selected);

protected:
    /// Selects or deselects on the user's behalf.
    void choose(bool selected);

    void clicked() override { choose(!_selected); }
    std::string_view currentSkinState() const override;

private:
    bool _selected = false;
};

/// Has a button's four states and the same four with "AndSelected", and draws again in each. Their groups are
/// "selectedStates" or "notSelected", "disabledStates" or "enabledStates", "overStates" and "downStates".
class ToggleButtonSkin : public Skin {
    REFLECT(ToggleButtonSkin, "platform.ui", Skin)
public:
    ToggleButtonSkin();

protected:
    /// The colour as the pointer's presence or press shades it.
    QColor shaded(Rgb color) const;

    void stateChanged() override { invalidateDisplayList(); }
};

/// The plain look of a check box or a radio button: an outlined shape before the label, with a smaller one
/// inside while it is selected.
class SelectorSkin : public ToggleButtonSkin {
    REFLECT(SelectorSkin, "platform.ui", ToggleButtonSkin)
public:
    SelectorSkin();

protected:
    virtual QPainterPath outline(const QRectF& box) const = 0;

    void updateDisplayList(QSizeF size) override;
};

} // namespace platform
