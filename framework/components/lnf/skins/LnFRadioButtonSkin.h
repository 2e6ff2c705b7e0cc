#pragma once

#include "framework/Namespace.h"
#include "platform/ui/controls/ToggleButtonBase.h"

namespace sarvint {

class LnFXLabel;
class LnFXRadioButton;

/// A ring before a label; the disc inside it changes its colour with the selection. It serves LnFXRadioButton
/// alone.
class LnFRadioButtonSkin : public ToggleButtonSkin {
    REFLECT(LnFRadioButtonSkin, "de.sarvint.components.lnf.skins", ToggleButtonSkin)
public:
    // Sent on the button, each of these has the selector drawn again.
    static constexpr EventType<Event> BORDER_THICKNESS_CHANGED{"radioButtonBorderThicknessChanged"};
    static constexpr EventType<Event> BACKGROUND_COLOR_CHANGED{"radioButtonBackgroundColorChanged"};
    static constexpr EventType<Event> SELECTION_COLOR_CHANGED{"radioButtonSelectionColorChanged"};
    static constexpr EventType<Event> BORDER_COLOR_CHANGED{"radioButtonBorderColorChanged"};

    LnFRadioButtonSkin();

    /// Null for a host of any other class.
    LnFXRadioButton* hostComponent() const;
    LnFXLabel& label() const { return *_label; }

protected:
    void hostAttached() override;
    void styleChanged(StyleName name) override;
    void stateChanged() override;
    void updateDisplayList(QSizeF size) override;

private:
    void updateLabel();
    void drawSelector();

    double _selectorPadding;
    std::shared_ptr<LnFXLabel> _label;
};

} // namespace sarvint
