#pragma once

#include "framework/components/xtension/XGroup.h"

namespace platform {
class Scroller;
}

namespace sarvint {

/// A mask that fills its parent but for the visible part of one group, which it follows wherever the group
/// goes on the screen. While that group has no size the mask lets nothing through.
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
    /// What the mask fills: its box but for the hole. An empty box fills nothing.
    struct Cut {
        QRectF box;
        QRectF hole;
        bool operator==(const Cut&) const = default;
    };

    void setCuttingRectHidden(bool hidden);
    Cut cut() const;
    void redraw();
    QRectF areaOf(const DisplayObject& object) const;

    Weak<XGroup> _cuttingRectGroup;
    Weak<Scroller> _scroller;
    bool _hideCuttingRect = false;
    /// As drawn last, with the group's corner in the hole.
    Cut _drawn;
};

} // namespace sarvint
