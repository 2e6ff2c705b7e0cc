#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XImageButton.h"

namespace sarvint {

/// However small its picture, it takes the taps in a finger's width around its middle.
class LnFXImageButton : public Configurable<XImageButton> {
    REFLECT(LnFXImageButton, "de.sarvint.components.lnf", XImageButton, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_GLOW_COLOR = "TRANSFORMATION_COLOR";
    static constexpr auto CFG_KEY_SCALE_MODE = "SCALE_MODE";
    static constexpr auto CFG_KEY_SMOOTH = "SMOOTH";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXImageButton() : Configurable(CFG_KEYS()) {}

    void setGlowColor(Rgb color) override { route(CFG_KEY_GLOW_COLOR, color); }

protected:
    bool isHitAt(QPointF point) const override;
};

} // namespace sarvint
