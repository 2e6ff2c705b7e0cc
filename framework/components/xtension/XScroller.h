#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/containers/Scroller.h"

namespace sarvint {

/// It has scroll bars only while the style "interactionMode" is "touch".
class XScroller : public GeometryDP<Scroller> {
    REFLECT(XScroller, "de.sarvint.components.xtension", Scroller)
protected:
    std::shared_ptr<ScrollBar> createScrollBar(Qt::Orientation axis) const override
    {
        return getStyle("interactionMode") == "touch" ? Scroller::createScrollBar(axis) : nullptr;
    }
};

} // namespace sarvint
