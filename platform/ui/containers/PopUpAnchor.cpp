/*
 * Shows a pop-up by putting a layer over the whole stage and placing the pop-up in it next to the
 * anchor. The setters and the arrival on the stage only invalidate; commitProperties then adds or
 * removes the layer. The layer places the pop-up at layout and again at the end of the frame.
 */
#include "platform/ui/containers/PopUpAnchor.h"

#include "platform/runtime/time/Frames.h"
#include "platform/ui/core/Build.h"
#include "platform/ui/display/Stage.h"

#include <cmath>

namespace platform {
namespace {

constexpr double SCREEN_MARGIN = 8;

} // namespace

/// Covers the stage and holds the pop-up.
class PopUpAnchor::Layer : public UIComponent {
public:
    explicit Layer(PopUpAnchor& anchor) : _anchor(&anchor)
    {
        with::fill(*this);
        setTabChildren(false);
        addChild(anchor.popUp());
        addEventListener(MouseEvent::MOUSE_DOWN, this, [this](MouseEvent& event) {
            if (event.target() == this)
                _anchor->dispatchEvent(Event(MOUSE_DOWN_OUTSIDE, {.bubbles = true}));
        });
        // The pop-up belongs to the anchor's control, which keeps the focus.
        addEventListener(MouseEvent::MOUSE_UP, [](MouseEvent& event) { event.preventDefault(); });
    }

protected:
    bool isHitAt(QPointF point) const override { return !_anchor->stageBounds().contains(point); }

    void updateDisplayList(QSizeF) override
    {
        place();
        _placeAgain.schedule(); // the same layout may yet move the anchor
    }

private:
    void place()
    {
        // The call at the end of the frame can come after the layer has left the stage.
        if (!stage())
            return;
        UIComponent& popUp = *_anchor->popUp();
        const QRectF anchor = _anchor->stageBounds();
        const double margin = std::round(densityPixels(SCREEN_MARGIN));
        const double above = std::min(anchor.top(), height() - margin);
        const double below = std::max(anchor.bottom(), margin);
        const double wanted = popUp.preferredSize().height();
        // With a height of 800, a margin of 8, an anchor from 500 to 540 and 300 wanted, the 260
        // below are less than 308, so it opens upwards, from 200 to 500.
        const bool opensDown = height() - below >= std::min(wanted + margin, above);

        popUp.setActualSize({std::min(anchor.width(), width()),
                             std::min(wanted, (opensDown ? height() - below : above) - margin)});
        // The width was capped above, so the upper limit of the clamp is not below zero.
        popUp.moveTo({std::clamp(anchor.left(), 0.0, width() - popUp.width()),
                      opensDown ? below : above - popUp.height()});
    }

    /// Takes the layer off the stage before it leaves itself.
    Weak<PopUpAnchor> _anchor;
    EndOfFrameCall _placeAgain{[this] { place(); }};
};

PopUpAnchor::PopUpAnchor()
{
    addEventListener(ADDED_TO_STAGE, this, &PopUpAnchor::invalidateProperties);
    addEventListener(REMOVED_FROM_STAGE, this, &PopUpAnchor::removeLayer);
}

void PopUpAnchor::setPopUp(std::shared_ptr<UIComponent> popUp)
{
    // commitProperties leaves an existing layer alone, so the old one must go for the new pop-up
    // to appear.
    removeLayer();
    _popUp = std::move(popUp);
    invalidateProperties();
}

void PopUpAnchor::setDisplayPopUp(bool display)
{
    _displayPopUp = display;
    invalidateProperties();
}

void PopUpAnchor::commitProperties()
{
    if (!_displayPopUp || !_popUp)
        return removeLayer();
    if (_layer)
        return;
    const auto layer = std::make_shared<Layer>(*this);
    _layer = layer;
    stage()->addElement(layer);
}

void PopUpAnchor::removeLayer()
{
    // Cleared before the removal, so a nested call finds nothing to remove.
    if (UIComponent* layer = std::exchange(_layer, nullptr).get())
        layer->removeFromParent();
}

} // namespace platform
