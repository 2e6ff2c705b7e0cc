#pragma once

#include "framework/components/xtension/XGroup.h"
#include "platform/runtime/time/Frames.h"

namespace platform {
class Scroller;
}

namespace sarvint {

/// A mask that fills its parent but for the visible part of one group, which it follows when it scrolls, is
/// resized or is laid out. While that group has no size the mask lets nothing through.
class CuttingRectMask : public UIComponent {
    REFLECT(CuttingRectMask, "de.sarvint.shell.mask", UIComponent)
public:
    CuttingRectMask() { with::fill(*this); }

    void setCuttingRectGroup(XGroup& group);
    /// Stops following the group.
    void deinit();

protected:
    void updateDisplayList(QSizeF) override { redrawAndFollow(); }

private:
    void setCuttingRectHidden(bool hidden);
    void redrawAndFollow();
    void followGroup();
    void redraw();
    QRectF areaOf(const DisplayObject& object) const;

    Weak<XGroup> _cuttingRectGroup;
    Weak<Scroller> _scroller;
    bool _hideCuttingRect = false;
    std::optional<QPointF> _lastCuttingRectGlobalTopLeft;
    EndOfFrameCall _followGroup{[this] { followGroup(); }};
};

} // namespace sarvint
