/*
 * A solid stroke that also takes and gives its weight in DP, while the base class keeps it in
 * pixels.
 */
#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/primitives/Paints.h"

namespace sarvint {

class XSolidColorStroke : public SolidColorStroke {
public:
    /// The style's weight is in DP.
    explicit XSolidColorStroke(StrokeStyle style = {}) : SolidColorStroke(style)
    {
        // Replaces the weight that the base has just taken from the style unconverted.
        setWeightDP(style.weight);
    }

    int weightDP() const { return toDP(weight()); }
    void setWeightDP(double dp) { setWeight(toPX(dp)); }
};

} // namespace sarvint
