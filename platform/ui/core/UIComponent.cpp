/*
 * Keeps a component's size wishes, styles and view states, and catches up with changes in ordered
 * passes. Setters mark passes through invalidate: _invalid says what the component itself must do,
 * _pending also covers what lies below it. validateNow picks the earliest pending pass, and
 * runPass follows the _pending marks down the tree, calling the virtual steps through runOwnStep.
 * Off the stage only _invalid is noted; enteringStage hands it on.
 */
#include "platform/ui/core/UIComponent.h"

#include "platform/runtime/time/Frames.h"
#include "platform/ui/display/Stage.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace platform {
namespace {

/// Far more than any real screen needs; beyond it two components are undoing each other's work.
constexpr int MAX_VALIDATION_ROUNDS = 200;

std::optional<double> unlessNaN(std::optional<double> value)
{
    return value && std::isnan(*value) ? std::nullopt : value;
}

} // namespace

void UIComponent::setX(double x)
{
    DisplayObject::setX(x);
    invalidateParentLayout();
}

void UIComponent::setY(double y)
{
    DisplayObject::setY(y);
    invalidateParentLayout();
}

// AUTO empties the explicit size and leaves the actual one until a layout sets it. A real size
// clears the percent and is applied at once.
void UIComponent::setExplicitSize(Qt::Orientation orientation, double size)
{
    AxisConstraints& axis = orientation == Qt::Horizontal ? _horizontal : _vertical;
    if (axis.explicitSize == unlessNaN(size))
        return;
    constrain(axis.explicitSize, size);
    invalidateSize();
    if (!axis.explicitSize)
        return;
    axis.percent.reset();
    setActualSize(orientation == Qt::Horizontal ? QSizeF(size, height()) : QSizeF(width(), size));
}

void UIComponent::setPercentSize(AxisConstraints& axis, std::optional<double> percent)
{
    constrain(axis.percent, percent);
    // An empty percent leaves an explicit size in place; only a real one drops it.
    if (axis.percent && std::exchange(axis.explicitSize, std::nullopt))
        invalidateSize();
}

void UIComponent::constrain(double& field, double value)
{
    if (std::isnan(value) || std::exchange(field, value) == value)
        return;
    invalidateSize(); // a text wraps at the limit
    invalidateParentLayout();
}

void UIComponent::constrain(std::optional<double>& field, std::optional<double> value)
{
    value = unlessNaN(value);
    if (std::exchange(field, value) != value)
        invalidateParentLayout();
}

// The limits hold for the measured size alone: with a maximum of 100, a measured 120 gives 100 but
// an explicit 120 stays 120.
QSizeF UIComponent::preferredSize() const
{
    return {_horizontal.explicitSize.value_or(_horizontal.clamp(_measuredSize.width())),
            _vertical.explicitSize.value_or(_vertical.clamp(_measuredSize.height()))};
}

void UIComponent::setIncludeInLayout(bool include)
{
    if (std::exchange(_includeInLayout, include) != include)
        invalidateParentLayout();
}

void UIComponent::setVisible(bool visible)
{
    if (visible == this->visible())
        return;
    const auto guard = keepAlive();
    DisplayObject::setVisible(visible);
    dispatchEvent(visible ? SHOW : HIDE);
}

void UIComponent::setPresent(bool present)
{
    setIncludeInLayout(present);
    setVisible(present);
}

void UIComponent::setEnabled(bool enabled)
{
    const auto guard = keepAlive();
    if (!changeProperty("enabled", _enabled, enabled))
        return;
    invalidate(Properties | DisplayList);
    if (stage() && !enabled)
        stage()->releaseInput(*this);
}

Value UIComponent::getStyle(StyleName name) const
{
    const auto& manager = StyleManager::instance();
    const bool inheriting = StyleManager::isInheriting(name);
    // A component's own setting comes before its class style, and both before anything higher up,
    // so a child's class style hides a value set on its parent. The global style is the last
    // resort.
    for (const UIComponent* component = this; component;) {
        if (const Value* own = component->_styles.find(name))
            return *own;
        if (const Value* declared = manager.classStyle(component->classType(), name))
            return *declared;
        component = inheriting || component->sharesParentStyles() ? component->parentComponent() : nullptr;
    }
    const Value* global = manager.globalStyle(name);
    return global ? *global : Value();
}

void UIComponent::setStyle(StyleName name, Value value)
{
    if (_styles.set(name, std::move(value)))
        notifyStyleChanged(name);
}

// A child with its own setting cuts off its whole branch, since those below it would find that
// value first.
void UIComponent::notifyStyleChanged(StyleName name)
{
    styleChanged(name);
    const bool inheriting = name.empty() || StyleManager::isInheriting(name);
    for (const Children children = this->children(); const auto& child : children) {
        auto* component = child->asComponent();
        if (component && (inheriting || component->sharesParentStyles()) && !component->_styles.find(name))
            component->notifyStyleChanged(name);
    }
}

void UIComponent::styleChanged(StyleName)
{
    invalidate(Size | DisplayList);
}

void UIComponent::setStates(std::vector<ViewState> states)
{
    _states = std::move(states);
    const ViewState* kept = findState(_currentState);
    // A kept state is entered again too, as its overrides may differ in the new list. An empty
    // list gives null, which undoes the old state and enters none.
    enterState(kept || _states.empty() ? kept : &_states.front());
}

void UIComponent::setCurrentState(std::string_view name)
{
    if (name == _currentState)
        return;
    const ViewState* state = findState(name);
    if (!state)
        throw ArgumentError("Undefined state '" + QString::fromUtf8(name.data(), qsizetype(name.size()))
                            + "'.");
    enterState(state);
}

bool UIComponent::isInState(std::string_view stateOrGroup) const
{
    const ViewState* state = findState(_currentState);
    return state && (state->name == stateOrGroup || std::ranges::count(state->groups, stateOrGroup) > 0);
}

const ViewState* UIComponent::findState(std::string_view name) const
{
    const auto state = std::ranges::find(_states, name, &ViewState::name);
    return state == _states.end() ? nullptr : &*state;
}

void UIComponent::enterState(const ViewState* state)
{
    const auto guard = keepAlive();
    // A copy, as an undo or override that calls setStates would replace the list that the pointer
    // leads into.
    const ViewState next = state ? *state : ViewState();
    // Newest first: if alpha went from 1 to 0.5 and then to 0.2, the undos set 0.5 and then 1. The
    // other way round it would end at 0.5.
    for (const auto undos = std::exchange(_stateUndo, {}); const auto& undo : undos | std::views::reverse)
        undo();
    _currentState = next.name;
    for (const StateOverride& apply : next.overrides) {
        if (auto undo = apply())
            _stateUndo.push_back(std::move(undo));
    }
    stateChanged();
    dispatchEvent(CURRENT_STATE_CHANGE);
}

// The parents are marked as well, so that a pass started at an ancestor finds its way down to this
// component.
void UIComponent::invalidate(std::uint8_t passes)
{
    _invalid |= passes;
    if (!stage())
        return;
    for (UIComponent* component = this; component; component = component->parentComponent())
        component->_pending |= passes;
    stage()->requestValidation();
}

void UIComponent::invalidateParentLayout()
{
    if (UIComponent* parent = parentComponent())
        parent->invalidate(Size | DisplayList);
}

void UIComponent::validateNow()
{
    const auto guard = keepAlive();
    // Each round runs one pass and then looks again from the earliest. With 6 pending (Size and
    // DisplayList) Size goes first; if it marks Properties, that comes before DisplayList.
    for (int round = 0; stage() && _pending; ++round) {
        if (round == MAX_VALIDATION_ROUNDS) {
            _pending = 0;
            throw Error("The layout of " + classType().name() + " does not settle.");
        }
        // Earlier passes first: there is no point in measuring or drawing what is about to change.
        for (const Pass pass : {Properties, Size, DisplayList, Completion}) {
            if (_pending & pass) {
                runPass(pass);
                break;
            }
        }
    }
}

void UIComponent::runPass(Pass pass)
{
    const bool topDown = pass == Properties || pass == DisplayList;
    if (topDown)
        runOwnStep(pass);
    // Cleared here, so that what a top-down step asks of the children costs no further round.
    _pending &= ~pass;
    // The step may have asked for its own pass again, and the line above wiped that mark; this
    // restores it here and on the parents.
    if (topDown && (_invalid & pass))
        invalidate(pass);

    // Collected before any child runs, as a step may add or remove children. The shared pointers
    // keep a removed one alive until the stage check skips it.
    QVarLengthArray<std::shared_ptr<DisplayObject>, 8> waiting;
    for (const auto& child : children()) {
        if (const auto* component = child->asComponent(); component && (component->_pending & pass))
            waiting.append(child);
    }
    try {
        for (const auto& child : waiting) {
            if (child->stage())
                child->asComponent()->runPass(pass);
        }
        if (!topDown)
            runOwnStep(pass);
    } catch (...) {
        _pending |= pass; // the siblings still need their turn
        throw;
    }
}

void UIComponent::runOwnStep(Pass pass)
{
    if (!(_invalid & pass) || !stage())
        return;
    // Cleared before the step, so that the step can ask for another run. One that throws is not
    // repeated by the next attempt, which so gets past it to the siblings.
    _invalid &= ~pass;
    switch (pass) {
    case Properties: return commitProperties();
    case DisplayList: return updateDisplayList(size());
    // Completion is set only in the initial value of _invalid, so this is sent once.
    case Completion: dispatchEvent(CREATION_COMPLETE); return;
    case Size: {
        // The parent hears only of a changed preferred size: with an explicit 100 by 20, content
        // that grows from 80 to 90 wide leaves it undisturbed.
        const QSizeF former = preferredSize();
        _measuredSize = measure();
        if (preferredSize() != former)
            invalidateParentLayout();
    }
    }
}

void UIComponent::callLater(std::function<void()> call)
{
    Frames::instance().callLater(this, std::move(call));
}

void UIComponent::bindProperty(const char* property, const Object* owner, std::function<void()> update)
{
    update();
    addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, owner,
                     [name = Value(property), update = std::move(update)](PropertyChangeEvent& event) {
                         if (event.property() == name)
                             update();
                     });
}

void UIComponent::sizeChanged(QSizeF former)
{
    invalidateDisplayList();
    if (former.width() != width())
        dispatchEvent(WIDTH_CHANGED);
    if (former.height() != height())
        dispatchEvent(HEIGHT_CHANGED);
}

void UIComponent::enteringStage()
{
    if (_life == Life::New) {
        // Set before the event and createChildren, so that entering again during either does not
        // create the children twice.
        _life = Life::Initializing;
        dispatchEvent(PREINITIALIZE);
        createChildren();
    }
    styleChanged({}); // it inherits from other parents now
    // Passes up the marks that were noted off the stage.
    invalidate(_invalid);
}

void UIComponent::enteredStage()
{
    if (std::exchange(_life, Life::Initialized) == Life::Initializing)
        dispatchEvent(INITIALIZE);
}

} // namespace platform
