#pragma once

#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/events/PropertyChangeEvent.h"

namespace platform {

class CollectionEvent : public Event {
public:
    static constexpr EventType<CollectionEvent> COLLECTION_CHANGE{"collectionChange"};
    enum class Kind { Add, Remove, Replace, Update, Reset };

    CollectionEvent(Kind kind, int location, ValueList items)
        : Event(COLLECTION_CHANGE.name), _kind(kind), _location(location), _items(std::move(items))
    {
    }

    Kind kind() const { return _kind; }
    /// The position of the item; -1 for a reset.
    int location() const { return _location; }
    const ValueList& items() const { return _items; }

private:
    Kind _kind;
    int _location;
    ValueList _items;
};

/// The data source of a list control. It announces each change with a CollectionEvent once it is made.
/// A position outside the list raises a RangeError.
class ItemList : public EventDispatcher {
public:
    virtual int length() const = 0;
    virtual Value getItemAt(int index) const = 0;
    /// -1 when the item is not in the list.
    virtual int getItemIndex(const Value& item) const = 0;
    virtual ValueList toArray() const = 0;

    virtual void addItem(const Value& item) = 0;
    virtual void addItemAt(const Value& item, int index) = 0;
    /// Gives the item that stood there.
    virtual Value setItemAt(const Value& item, int index) = 0;
    virtual Value removeItemAt(int index) = 0;
    virtual void removeAll() = 0;
    /// Tells the list that something inside the item has changed.
    virtual void itemUpdated(const Value& item) = 0;
};

/// The plain list: items stay where they are put.
class ArrayCollection : public ItemList {
public:
    explicit ArrayCollection(ValueList items = {}) : _items(std::move(items)) {}

    int length() const override { return static_cast<int>(_items.size()); }
    Value getItemAt(int index) const override;
    int getItemIndex(const Value& item) const override;
    ValueList toArray() const override { return _items; }

    void addItem(const Value& item) override { addItemAt(item, length()); }
    void addItemAt(const Value& item, int index) override;
    Value setItemAt(const Value& item, int index) override;
    Value removeItemAt(int index) override;
    void removeAll() override { setSource({}); }
    void itemUpdated(const Value& item) override;

    /// Replaces all items in one reset.
    void setSource(ValueList items);

private:
    ValueList _items;
};

} // namespace platform
