#pragma once

#include "framework/components/xtension/XImage.h"
#include "platform/runtime/events/NativeSignal.h"
#include "platform/ui/controls/KeyPress.h"

namespace sarvint {

/// An image that glows while it is pressed.
class XImageButton : public XImage {
    REFLECT(XImageButton, "de.sarvint.components.xtension", XImage)
public:
    XImageButton();

    /// Adds a callback to those that it has; none is ever removed.
    void setSigClickCallback(std::function<void(MouseEvent&)> callback);
    void setPressed(bool pressed);

    /// A press that is under way keeps its glow.
    Rgb glowColor() const { return _glow->parameters().color; }
    virtual void setGlowColor(Rgb color);
    /// The pair that `drawDropShadow` shows.
    static const Filters& dropShadows();
    bool drawDropShadow() const { return _drawDropShadow; }
    void setDrawDropShadow(bool draw);
    /// Any end of a press then disables the button, also one that is no click.
    bool disableAfterClick() const { return _disableAfterClick; }
    void setDisableAfterClick(bool disable) { _disableAfterClick = disable; }

    NativeSignal<MouseEvent> _downSig{*this, MouseEvent::MOUSE_DOWN};
    NativeSignal<MouseEvent> _upSig{*this, MouseEvent::MOUSE_UP};
    NativeSignal<MouseEvent> _outSig{*this, MouseEvent::MOUSE_OUT};
    NativeSignal<MouseEvent> _releasedOutSig{*this, MouseEvent::RELEASE_OUTSIDE};
    NativeSignal<MouseEvent> _overSig{*this, MouseEvent::MOUSE_OVER};

private:
    void endPress() { setPressed(false); }
    void onPointerUp();

    NativeSignal<MouseEvent> _clickSig{*this, MouseEvent::CLICK};
    KeyPress _key{*this, [this](bool down) { setPressed(down); }};
    std::shared_ptr<GlowFilter> _glow;
    bool _pressed = false;
    bool _drawDropShadow = false;
    bool _disableAfterClick = false;
};

} // namespace sarvint
