/*
 * Ties the keys to their layout at construction and passes every change of state on to them, row
 * by row.
 */
#include "framework/configuration/keyboard/layout/KeyboardLayoutImpl.h"

#include "framework/configuration/keyboard/layout/KeyboardKey.h"

#include <ranges>

namespace sarvint {

KeyboardLayoutImpl::KeyboardLayoutImpl(std::vector<Row> rows) : _rows(std::move(rows))
{
    for (const auto& key : std::views::join(_rows))
        key->setLayout(this);
}

const IKeyboardLayout::Row* KeyboardLayoutImpl::getLettersForRow(int row) const
{
    return row >= 0 && row < rowsCount() ? &_rows[row] : nullptr;
}

void KeyboardLayoutImpl::setState(int state)
{
    const auto alive = keepAlive(); // a key's listener may drop the layout
    // Stored before the keys are told, so a listener that asks the layout already gets the new
    // state.
    _state = state;
    for (const auto& key : std::views::join(_rows))
        key->setState(_state);
}

} // namespace sarvint
