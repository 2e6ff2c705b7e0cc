#include "platform/ui/controls/ButtonBase.h"

#include "platform/ui/controls/Label.h"

namespace platform {
namespace {

constexpr auto SHORTEST_PRESS = 100ms;
constexpr ListenerOptions FIRST{.priority = std::numeric_limits<int>::max()};

} // namespace

ButtonBase::ButtonBase()
{
    setMouseChildren(false);
    addEventListener(MouseEvent::ROLL_OVER, this, [this] { setFlag(_hovered, true); });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { setFlag(_hovered, false); });
    addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        _pointerDown = true;
        showPress();
    });
    addEventListener(MouseEvent::MOUSE_UP, this, [this] { setFlag(_pointerDown, false); });
    addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &ButtonBase::dropPress);
    addEventListener(MouseEvent::PRESS_CANCELED, this, &ButtonBase::dropPress);
    addEventListener(REMOVED_FROM_STAGE, this, &ButtonBase::dropPress);
    addEventListener(MouseEvent::CLICK, this, &ButtonBase::clicked, FIRST);
}

void ButtonBase::setLabel(const QString& label)
{
    const auto guard = keepAlive();
    if (changeProperty("label", _label, label))
        showLabel();
}

void ButtonBase::showLabel()
{
    if (auto* display = skinPart<Label>("labelDisplay"))
        display->setText(_label);
}

void ButtonBase::partAdded(std::string_view name, UIComponent&)
{
    if (name == "labelDisplay")
        showLabel();
}

ButtonBase::Interaction ButtonBase::interaction() const
{
    if (!enabled())
        return Interaction::Disabled;
    if (_pointerDown ? _hovered : _key.isDown() || _afterglow.running())
        return Interaction::Down;
    return _hovered ? Interaction::Over : Interaction::Up;
}

std::string_view ButtonBase::currentSkinState() const
{
    constexpr std::array STATES{"up", "over", "down", "disabled"};
    return STATES[std::size_t(interaction())];
}

void ButtonBase::setFlag(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        invalidateSkinState();
}

void ButtonBase::showPress()
{
    _afterglow.start(SHORTEST_PRESS, [this] { invalidateSkinState(); });
    invalidateSkinState();
}

void ButtonBase::dropPress()
{
    _pointerDown = false;
    _afterglow.stop();
    invalidateSkinState();
}

} // namespace platform
