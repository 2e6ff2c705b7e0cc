/*
 * Holds shared resources in a vector sorted by an optional comparator, and tells listeners about
 * changes. addItem checks type and equality, finds the place, inserts, listens to the member and
 * then announces; setItems and addItems sort the whole content and announce a single reset. A
 * member's property change comes back through memberChanged, which takes the member out and adds
 * it again or just announces an update. The binary search in addItem relies on _members staying
 * sorted by precedes, and events about a change go out after _members has changed.
 */
#include "framework/logic/basics/resources/UniqueResourceList.h"

#include "framework/logic/basics/serialization/SerializationManager.h"

#include <functional>
#include <utility>

namespace sarvint {
namespace {

using Kind = CollectionEvent::Kind;
using ListEvent = UniqueResourceListEvent;

// Reset also comes from setItems, so LIST_CLEARED can reach listeners of a list that has just been
// filled.
EventType<ListEvent> listEventFor(Kind kind)
{
    switch (kind) {
    case Kind::Add: return ListEvent::RESOURCE_ADDED;
    case Kind::Remove: return ListEvent::RESOURCE_REMOVED;
    case Kind::Reset: return ListEvent::LIST_CLEARED;
    default: return ListEvent::RESOURCE_UPDATED;
    }
}

UniqueResourceListException unsupported(const QString& operation)
{
    return {UniqueResourceListException::UNSUPPORTED_OPERATION,
            operation + " not supported - list is auto sorted set"};
}

} // namespace

UniqueResourceListEvent::UniqueResourceListEvent(EventType<UniqueResourceListEvent> type,
                                                 std::shared_ptr<AbstractUniqueResource> resource,
                                                 UniqueResourceList* list, Value nonUniqueResource)
    : Event(type.name),
      _resource(std::move(resource)),
      _list(list),
      _nonUniqueResource(std::move(nonUniqueResource))
{
}

QString UniqueResourceListEvent::toString() const
{
    return Event::toString()
           + formatText("{_nonUniqueResource={0},_resource={1},_list={2}}", _nonUniqueResource, _resource,
                        _list);
}

UniqueResourceListException::UniqueResourceListException(QString type, QString message)
    : Error(std::move(message)), _type(std::move(type))
{
}

QString UniqueResourceListException::toString() const
{
    return formatText("UniqueResourceListException{_type={0}, message={1}}", _type, message());
}

UniqueResourceList::UniqueResourceList(const Type& itemType, std::shared_ptr<const ItemComparator> comparator,
                                       bool checkType)
    : _itemType(&itemType), _comparator(std::move(comparator))
{
    if (checkType && !itemType.isA(typeOf<UniqueResource>()))
        throw Error("type class must be of type " + typeOf<UniqueResource>().toString());
}

const UniqueResourceList::Member& UniqueResourceList::operator[](int index) const
{
    if (index < 0 || index >= length())
        throw RangeError(formatText("Index {0} is out of bounds.", index));
    return _members[index];
}

int UniqueResourceList::getItemIndex(const Value& item) const
{
    const auto found = std::ranges::find(_members, item.object<AbstractUniqueResource>());
    return found == end() ? -1 : static_cast<int>(found - begin());
}

bool UniqueResourceList::isInList(const Resource& item) const
{
    return std::ranges::any_of(_members, [&](const Member& member) { return member->equals(item); });
}

std::shared_ptr<UniqueResourceList> UniqueResourceList::slice(int start, int end) const
{
    // The part is filled through addItem, so it listens to its members too and leaves out one that
    // equals an earlier one. The end is cut to the length: of 3 members, slice(1, 10) gives those
    // at 1 and 2. A negative start below the end raises a RangeError from getItemAt.
    auto part = std::make_shared<UniqueResourceList>(*_itemType, _comparator, false);
    for (int index = start; index < std::min(end, length()); ++index)
        part->addItem(getItemAt(index));
    return part;
}

void UniqueResourceList::addItem(const Value& item)
{
    checkItemType(item);
    const auto member = item.object<AbstractUniqueResource>();
    if (!member) {
        logger().debug(R"(object "{0}" skipped; must be instance of UniqueResource)", item);
        dispatchEvent(ListEvent(ListEvent::RESOURCE_NOT_UNIQUE, nullptr, this, item));
        return;
    }
    if (isInList(*member)) {
        dispatchEvent(ListEvent(ListEvent::RESOURCE_ALREADY_CONTAINED, member, this));
        return;
    }
    // upper_bound puts a newcomer behind members that compare equal: with sort keys 1, 3, 3, a new
    // 3 lands at index 3 and a new 2 at index 1. Without a comparator nothing precedes anything,
    // so the place is the end.
    const auto place =
        std::ranges::upper_bound(_members, member, std::bind_front(&UniqueResourceList::precedes, this));
    // Taken before the insertion, which may reallocate the vector and invalidate the iterator.
    const auto index = static_cast<int>(place - _members.begin());
    _members.insert(place, member);
    logger().debug("added new item {0} at index {1}", member->uniqueId(), index);
    watch(*member);
    announce(Kind::Add, member, index);
}

void UniqueResourceList::setItems(Members items, bool registerListeners)
{
    if (items.empty())
        return;
    // Checked before the listeners are added, since watch dereferences the items and a late
    // failure would leave some already listened to.
    if (std::ranges::find(items, nullptr) != items.end())
        throw TypeError("a list holds no null item");
    if (registerListeners) {
        for (const Member& item : items)
            watch(*item);
    }
    logger().debug("set {0} items as content replacing all existing content", items.size());
    // A stable sort keeps ties in their given order, which fits the way addItem places them. Later
    // calls of addItem need the result sorted.
    std::ranges::stable_sort(items, std::bind_front(&UniqueResourceList::precedes, this));
    _members = std::move(items);
    announce(Kind::Reset);
}

void UniqueResourceList::addItems(const Members& items, bool registerListeners)
{
    if (items.empty())
        return;
    Members all = _members;
    all.insert(all.end(), items.begin(), items.end());
    setItems(std::move(all), registerListeners);
}

bool UniqueResourceList::removeItem(const Value& item)
{
    checkItemType(item);
    const int index = getItemIndex(item);
    if (index >= 0)
        removeItemAt(index);
    return index >= 0;
}

Value UniqueResourceList::removeItemAt(int index)
{
    // A copy of the pointer, not a reference into the vector: erase drops the list's own share,
    // and the member is still needed for unwatch, the events and the return value.
    const Member member = (*this)[index];
    _members.erase(begin() + index);
    unwatch(*member);
    logger().debug("removed item {0} at index {1}", member->uniqueId(), index);
    announce(Kind::Remove, member, index);
    return member;
}

void UniqueResourceList::removeAll()
{
    for (const Member& member : std::exchange(_members, {}))
        unwatch(*member);
    announce(Kind::Reset);
}

Value UniqueResourceList::updateItemAt(int index)
{
    const Member member = (*this)[index];
    logger().debug("updated item {0} at index {1}", member->uniqueId(), index);
    announce(Kind::Update, member, index);
    return member;
}

void UniqueResourceList::addItemAt(const Value&, int)
{
    throw unsupported("addItemAt");
}

Value UniqueResourceList::setItemAt(const Value&, int)
{
    throw unsupported("setItemAt");
}

QString UniqueResourceList::toString() const
{
    return formatText("{_elements={0}}", Value(toArray()));
}

void UniqueResourceList::writeTo(ByteBuffer& bytes) const
{
    if (_comparator)
        throw TypeError("A list with a comparator has no stored form.");
    // The order is member count, item type, comparator flag, members and the item type again;
    // readFrom takes them in the same order.
    bytes.writeInt(length());
    bytes.writeText(_itemType->name());
    logger().debug("no comparator set");
    bytes.writeBoolean(false);
    for (const Member& member : _members)
        SerializationManager::writeSerializable(*member, bytes);
    bytes.writeText(_itemType->name());
}

std::uint32_t UniqueResourceList::readFrom(ByteBuffer& bytes)
{
    const int count = bytes.readInt();
    if (count < 0)
        throw IOError("A stored list has a negative length.");
    _itemType = &SerializationManager::readType(bytes);
    // The generic encoding keeps no classes, so whatever follows this flag is no comparator.
    if (bytes.readBoolean())
        throw Error("unique resource list comparator is set to be read but wasn't read successfully");
    logger().warn("list of type-class {0} has set a null comparator!", _itemType->name());
    _comparator = nullptr;
    // With the comparator gone, addItem appends, which keeps the stored order. A member equal to
    // an earlier one is refused, so the list can end up shorter than count.
    for (int index = 0; index < count; ++index)
        addItem(SerializationManager::readSerializable(bytes));
    _itemType = &SerializationManager::readType(bytes);
    // A damaged count can end a member early, and let the rest of it pass for this tag.
    for (const Member& member : _members)
        checkItemType(member);
    logger().debug("read successfully: size={0} comparator={1} type={2}", count, Value(), _itemType);
    return 1;
}

void UniqueResourceList::checkItemType(const Value& item) const
{
    if (!item.is(*_itemType))
        throw Error(formatText("item must be of class type {0}", _itemType));
}

bool UniqueResourceList::precedes(const Member& a, const Member& b) const
{
    // Strictly less, as upper_bound and stable_sort require; of two members that compare equal,
    // neither precedes the other.
    return _comparator && _comparator->compare(a, b) < 0;
}

void UniqueResourceList::watch(AbstractUniqueResource& member)
{
    member.addEventListener(ResourceEvent::PROPERTY_CHANGE, this, &UniqueResourceList::memberChanged);
    logger().debug("{0} added property change listener", member.uniqueId());
}

void UniqueResourceList::unwatch(AbstractUniqueResource& member)
{
    member.removeEventListener(ResourceEvent::PROPERTY_CHANGE, this, &UniqueResourceList::memberChanged);
    logger().debug("{0} removed property change listener", member.uniqueId());
}

void UniqueResourceList::memberChanged(ResourceEvent& event)
{
    const AbstractUniqueResource* resource = event.resource();
    const auto found = std::ranges::find(_members, resource, &Member::get);
    // A resource that setItems has replaced may still send events; it has no index here.
    if (found == end())
        return;
    const auto index = static_cast<int>(found - begin());
    const QString& name = event.property()->name();
    // Removal has to come before addItem, which would otherwise find the member itself and refuse
    // it. With sort keys 1, 2, 3, changing the first to 5 removes index 0 and adds at index 2, so
    // listeners hear a removal and an addition. If the member now equals another one, it stays
    // out.
    if (resource->comparatorProperties().properties().contains(name))
        addItem(removeItemAt(index));
    else if (resource->changeListeningProperties().properties().contains(name))
        updateItemAt(index);
}

void UniqueResourceList::announce(Kind kind, const Member& member, int index)
{
    // A handler may drop the last outside reference to this list while further events still have
    // to be sent from it.
    const auto guard = keepAlive();
    dispatchEvent(CollectionEvent(kind, index, {member}));
    // An addition goes from nothing to the member, a removal from the member to nothing. An update
    // or a reset sends no PropertyChangeEvent.
    if (kind == Kind::Add)
        dispatchEvent(PropertyChangeEvent(index, {}, member, this));
    else if (kind == Kind::Remove)
        dispatchEvent(PropertyChangeEvent(index, member, {}, this));
    dispatchEvent(ListEvent(listEventFor(kind), member, this));
}

} // namespace sarvint
