#pragma once

#include "platform/ui/controls/PressTracker.h"
#include "platform/ui/core/Skin.h"

namespace platform {

/// What can be pressed: by the finger, or by Space or Enter while it has the focus. Each way ends in
/// MouseEvent::CLICK.
///
/// Skin states: "up", "over", "down", "disabled". Skin part: "labelDisplay", a Label, optional. Bindable:
/// "label".
class ButtonBase : public SkinnableComponent {
    REFLECT(ButtonBase, "platform.ui", SkinnableComponent)
public:
    ButtonBase();

    const QString& label() const { return _label; }
    void setLabel(const QString& label);

protected:
    using Interaction = PressTracker::Interaction;

    Interaction interaction() const { return _press.interaction(); }
    /// Before the listeners hear of the click.
    virtual void clicked() {}

    std::string_view currentSkinState() const override;
    void partAdded(std::string_view name, UIComponent& part) override;

private:
    void showLabel();

    QString _label;
    PressTracker _press{*this, [this] { invalidateSkinState(); }};
};

} // namespace platform
