#pragma once

#include "platform/runtime/time/Clock.h"
#include "platform/ui/controls/KeyPress.h"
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
    enum class Interaction { Up, Over, Down, Disabled };

    Interaction interaction() const;
    /// Before the listeners hear of the click.
    virtual void clicked() {}

    std::string_view currentSkinState() const override;
    void partAdded(std::string_view name, UIComponent& part) override;

private:
    void setFlag(bool& flag, bool value);
    void showPress();
    void dropPress();
    void showLabel();

    QString _label;
    bool _hovered = false;
    bool _pointerDown = false;
    KeyPress _key{*this, [this](bool down) { down ? showPress() : invalidateSkinState(); }};
    /// Keeps the button down for long enough to be seen, however short the tap.
    Timer _afterglow;
};

} // namespace platform
