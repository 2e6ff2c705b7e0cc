#pragma once

#include "platform/ui/core/UIComponent.h"

namespace platform {

/// Shows a component above everything else: as wide as the anchor, below it or, where there is more room,
/// above it, and never beyond the screen. Meanwhile the pointer reaches only the pop-up and the anchor's box.
class PopUpAnchor : public UIComponent {
    REFLECT(PopUpAnchor, "platform.ui", UIComponent)
public:
    /// A press elsewhere, which goes no further. It bubbles from the anchor.
    static constexpr EventType<Event> MOUSE_DOWN_OUTSIDE{"mouseDownOutside"};

    PopUpAnchor();

    const std::shared_ptr<UIComponent>& popUp() const { return _popUp; }
    void setPopUp(std::shared_ptr<UIComponent> popUp);
    bool displayPopUp() const { return _displayPopUp; }
    void setDisplayPopUp(bool display);

protected:
    void commitProperties() override;
    bool isHitAt(QPointF) const override { return false; }

private:
    class Layer;

    void removeLayer();

    std::shared_ptr<UIComponent> _popUp;
    /// The stage owns it.
    Weak<UIComponent> _layer;
    bool _displayPopUp = false;
};

} // namespace platform
