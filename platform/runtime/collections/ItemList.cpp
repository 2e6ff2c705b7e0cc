/*
 * Implements the plain list. Each change is made in _items before its event is dispatched, so a
 * listener that reads the list sees the new state.
 */
#include "platform/runtime/collections/ItemList.h"

#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Text.h"

#include <utility>

namespace platform {
namespace {

using Kind = CollectionEvent::Kind;

void checkIndex(int index, int limit)
{
    if (index < 0 || index >= limit)
        throw RangeError(formatText("Index {0} is out of bounds.", index));
}

} // namespace

Value ArrayCollection::getItemAt(int index) const
{
    checkIndex(index, length());
    return _items[index];
}

int ArrayCollection::getItemIndex(const Value& item) const
{
    // Finds the first equal item; a later duplicate is never reported.
    const auto found = std::ranges::find(_items, item);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

void ArrayCollection::addItemAt(const Value& item, int index)
{
    // One past the end is allowed and appends: with 3 items, 0 to 3 are valid.
    checkIndex(index, length() + 1);
    _items.insert(_items.begin() + index, item);
    dispatchEvent(CollectionEvent(Kind::Add, index, {item}));
}

Value ArrayCollection::setItemAt(const Value& item, int index)
{
    checkIndex(index, length());
    Value former = std::exchange(_items[index], item);
    // The event carries the new item; the former one goes only to the caller.
    dispatchEvent(CollectionEvent(Kind::Replace, index, {item}));
    return former;
}

Value ArrayCollection::removeItemAt(int index)
{
    // Checks the index too, and copies the item before it is erased.
    Value item = getItemAt(index);
    _items.erase(_items.begin() + index);
    dispatchEvent(CollectionEvent(Kind::Remove, index, {item}));
    return item;
}

void ArrayCollection::itemUpdated(const Value& item)
{
    if (const int index = getItemIndex(item); index >= 0)
        dispatchEvent(CollectionEvent(Kind::Update, index, {item}));
}

void ArrayCollection::setSource(ValueList items)
{
    _items = std::move(items);
    // Sent even if the list was empty and stays so.
    dispatchEvent(CollectionEvent(Kind::Reset, -1, {}));
}

} // namespace platform
