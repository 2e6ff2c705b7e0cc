/*
 * Shows one item as a row and turns presses and selection into a tint and a view state. A press
 * sets its flag only after a delay; each flag change goes through setFlag, which invalidates, so
 * the state and background follow in the next commitProperties and updateDisplayList.
 */
#include "platform/ui/containers/ItemRenderer.h"

#include "platform/runtime/core/Error.h"

namespace platform {
namespace {

/// By then a finger that means to scroll has moved, so its row does not flash.
constexpr Milliseconds PRESS_DELAY = 80ms;

} // namespace

void DataRenderer::setData(Value data)
{
    _data = std::move(data);
    dispatchEvent(DATA_CHANGE);
}

ItemRenderer::ItemRenderer()
{
    addEventListener(MouseEvent::MOUSE_DOWN, this,
                     [this] { _pressDelay.start(PRESS_DELAY, [this] { setFlag(_down, true); }); });
    for (const auto type : {MouseEvent::MOUSE_UP, MouseEvent::RELEASE_OUTSIDE, MouseEvent::PRESS_CANCELED})
        addEventListener(type, this, &ItemRenderer::endPress);
}

void ItemRenderer::endPress()
{
    // Stopping the timer first means that a press released within the delay never shows as down.
    _pressDelay.stop();
    setFlag(_down, false);
}

void ItemRenderer::setFlag(bool& flag, bool value)
{
    if (std::exchange(flag, value) == value)
        return;
    invalidateProperties();
    invalidateDisplayList();
}

void ItemRenderer::setShowsCaret(bool show)
{
    if (show == showsCaret())
        return;
    if (!show) {
        _caret.reset();
        return;
    }
    _caret = std::make_unique<FocusMark>();
    _caret->mark(this, style<Rgb>("focusColor"));
}

QColor ItemRenderer::backgroundFill() const
{
    if (!_autoDrawBackground || !(_down || _selected))
        return Group::backgroundFill();
    // Pressed wins over selected when both hold.
    return toColor(style("selectionColor", style<Rgb>("focusColor")), _down ? 0.35 : 0.2);
}

void ItemRenderer::commitProperties()
{
    Group::commitProperties();
    // The first state that applies and exists wins: a pressed, selected row without a "down" state
    // enters "selected"; with none of the three, the current state stays.
    for (const auto& [state, applies] :
         {std::pair{"down", _down}, {"selected", _selected}, {"normal", true}}) {
        if (applies && hasState(state))
            return setCurrentState(state);
    }
}

void ItemRenderer::updateDisplayList(QSizeF size)
{
    Group::updateDisplayList(size);
    if (_caret)
        _caret->mark(this, style<Rgb>("focusColor"));
}

std::shared_ptr<DataRenderer> ClassFactory::newInstance()
{
    if (!_generator)
        throw TypeError("The factory has no class to create.");
    return _generator->create<DataRenderer>();
}

} // namespace platform
