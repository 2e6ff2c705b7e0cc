/*
 * Combines the two box layouts with PaddingDP over double; the reflected base is the plain layout,
 * so the mixin does not show there.
 */
#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/layout/BoxLayout.h"

namespace sarvint {

class XVerticalLayout : public PaddingDP<VerticalLayout, double> {
    REFLECT(XVerticalLayout, "de.sarvint.components.xtension.layout", VerticalLayout)
};

class XHorizontalLayout : public PaddingDP<HorizontalLayout, double> {
    REFLECT(XHorizontalLayout, "de.sarvint.components.xtension.layout", HorizontalLayout)
};

} // namespace sarvint
