/*
 * Adapts the platform's bordered container to sizes in percent and DP, keeping border weight and
 * corner radius in its styles.
 */
#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/containers/BorderContainer.h"

namespace sarvint {

class XBorderContainer : public GeometryDP<BorderContainer> {
    REFLECT(XBorderContainer, "de.sarvint.components.xtension", BorderContainer)
public:
    // Beware: these two take percent. Only the DP twins give a fixed size.
    void setWidth(double percent) override { setPercentWidth(percent); }
    // setHeight(50) asks for half of the parent's height, not for 50 pixels.
    void setHeight(double percent) override { setPercentHeight(percent); }

    // Read back from the style, which holds pixels, so a value set through setStyle() shows up
    // here too.
    int borderWeightDP() const { return toDP(style<double>("borderWeight")); }
    int cornerRadiusDP() const { return toDP(style<double>("cornerRadius")); }
    virtual void setBorderWeightDP(double dp) { setStyle("borderWeight", toPX(dp)); }
    virtual void setCornerRadiusDP(double dp) { setStyle("cornerRadius", toPX(dp)); }

    // Only kept for callers; nothing in this class depends on it.
    std::optional<QString> cardId() const { return _cardId; }
    void setCardId(std::optional<QString> id) { _cardId = std::move(id); }

private:
    std::optional<QString> _cardId;
};

} // namespace sarvint
