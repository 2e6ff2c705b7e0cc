/*
 * Turns pointer signals and key presses into one pressed state, shown by a glow. They end up in
 * setPressed, which picks the filters and, if asked to, disables the button when a press ends. The
 * shadow pair gives way to the glow during a press.
 */
#include "framework/components/xtension/XImageButton.h"

#include "framework/components/xtension/filter/XFilters.h"
#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "platform/ui/display/Stage.h"

namespace sarvint {
namespace {

std::shared_ptr<GlowFilter> glowIn(Rgb color)
{
    return std::make_shared<XGlowFilter>(Glow{.color = color, .blurX = 32, .blurY = 32});
}

} // namespace

const Filters& XImageButton::dropShadows()
{
    static const Filters shadows{
        std::make_shared<DropShadowFilter>(DropShadow{.distance = 0, .alpha = 0.4, .strength = 6}),
        std::make_shared<DropShadowFilter>(DropShadow{.distance = 2, .alpha = 0.2, .strength = 6}),
    };
    return shadows;
}

XImageButton::XImageButton()
    : _glow(glowIn(ColorProvider::getColor(BasicsColorTheme::IMAGE_BUTTON_GLOW_COLOR)))
{
    _downSig.add(this, [this] { setPressed(true); });
    // Coming back with the mouse button still held resumes the press; coming in without it leaves
    // the image unpressed.
    _overSig.add(this, [this](MouseEvent& event) { setPressed(event.buttonDown()); });
    _upSig.add(this, &XImageButton::onPointerUp);
    _outSig.add(this, &XImageButton::endPress);
    _releasedOutSig.add(this, &XImageButton::endPress);
    _clickSig.add(this, &XImageButton::endPress);
    addEventListener(MouseEvent::PRESS_CANCELED, this, &XImageButton::endPress);
}

void XImageButton::onPointerUp()
{
    // When a click is about to follow, that ends the press: disabling the button now would swallow it.
    if (!stage() || stage()->pointer().pressedObject() != this)
        endPress();
}

void XImageButton::setSigClickCallback(std::function<void(MouseEvent&)> callback)
{
    _clickSig.add(std::move(callback));
}

void XImageButton::setPressed(bool pressed)
{
    const auto guard = keepAlive();
    // Only the step from pressed to unpressed disables, so a second end of the same press does
    // nothing more here.
    if (_pressed && !pressed && _disableAfterClick)
        setEnabled(false);
    _pressed = pressed;
    // Filters set from outside are replaced here, by an empty list if there is neither press nor
    // shadow.
    if (Filters wanted = pressed           ? Filters{_glow}
                         : _drawDropShadow ? dropShadows()
                                           : Filters();
        wanted != filters())
        setFilters(std::move(wanted));
}

void XImageButton::setGlowColor(Rgb color)
{
    // A new filter is made instead of altering the old one, which a running press may still show.
    if (color != glowColor())
        _glow = glowIn(color);
}

void XImageButton::setDrawDropShadow(bool draw)
{
    _drawDropShadow = draw;
    // Passing the present state refreshes the filters without starting or ending a press.
    setPressed(_pressed);
}

} // namespace sarvint
