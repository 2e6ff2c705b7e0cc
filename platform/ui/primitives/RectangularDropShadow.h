#pragma once

#include "platform/ui/core/UIComponent.h"

namespace platform {

/// A soft shadow around its own box. Unlike a filter it costs nothing when what lies on it changes.
class RectangularDropShadow : public UIComponent {
    REFLECT(RectangularDropShadow, "platform.ui", UIComponent)
protected:
    void updateDisplayList(QSizeF size) override;
    bool isHitAt(QPointF) const override { return false; }
};

} // namespace platform
