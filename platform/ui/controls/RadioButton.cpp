/*
 * Keeps at most one radio button selected, either within a group or among siblings that have none.
 */
#include "platform/ui/controls/RadioButton.h"

namespace platform {

RadioButton* RadioButtonGroup::selection() const
{
    // The latest button may since have been destroyed, deselected or moved to another group, so
    // all three are checked.
    return _latest && _latest->selected() && _latest->group().get() == this ? _latest.get() : nullptr;
}

void RadioButton::setGroup(std::shared_ptr<RadioButtonGroup> group)
{
    _group = std::move(group);
    if (selected())
        deselectOthers();
}

void RadioButton::setSelected(bool selected)
{
    const auto guard = keepAlive();
    // The others go first, so that two are never selected at once. Their listeners may release
    // this button, hence the guard.
    if (selected)
        deselectOthers();
    ToggleButtonBase::setSelected(selected);
}

void RadioButton::deselectOthers()
{
    if (_group) {
        RadioButton* former = _group->selection();
        _group->_latest = this;
        if (former && former != this)
            former->setSelected(false);
    } else if (parent()) {
        // Walks its own list of the children, since a listener may change the parent's while
        // buttons are deselected.
        for (const Children siblings = parent()->children(); const auto& sibling : siblings) {
            auto* other = dynamic_cast<RadioButton*>(sibling.get());
            if (other && other != this && !other->_group)
                other->setSelected(false);
        }
    }
}

void RadioButton::clicked()
{
    if (selected())
        return;
    choose(true);
    if (_group)
        _group->dispatchEvent(Event::CHANGE);
}

} // namespace platform
