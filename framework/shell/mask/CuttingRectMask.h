#pragma once

#include "framework/components/xtension/XGroup.h"

namespace sarvint {

/// A mask that fills its parent but for the visible part of one group, which it follows from frame to frame.
/// While that group has no size the mask lets nothing through.
class CuttingRectMask : public UIComponent {
    REFLECT(CuttingRectMask, "de.sarvint.shell.mask", UIComponent)
public:
    CuttingRectMask() { with::fill(*this); }

    void setCuttingRectGroup(XGroup& group);
    /// Stops following the group.
    void deinit();

protected:
    void updateDisplayList(QSizeF) override { redraw(); }

private:
    void setCuttingRectHidden(bool hidden);
    void followGroup();
    void redraw();
    QRectF areaOf(const DisplayObject& object) const;

    Weak<XGroup> _cuttingRectGroup;
    Weak<DisplayObject> _scroller;
    bool _hideCuttingRect = false;
    std::optional<QPointF> _lastCuttingRectGlobalTopLeft;
};

} // namespace sarvint
