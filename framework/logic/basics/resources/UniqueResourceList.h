#pragma once

#include "framework/logic/basics/resources/AbstractUniqueResource.h"
#include "platform/runtime/collections/ItemList.h"

namespace sarvint {

class UniqueResourceList;

class UniqueResourceListEvent : public Event {
public:
    static constexpr EventType<UniqueResourceListEvent> RESOURCE_NOT_UNIQUE{"RESOURCE_NOT_UNIQUE"};
    static constexpr EventType<UniqueResourceListEvent> RESOURCE_ALREADY_CONTAINED{
        "RESOURCE_ALREADY_CONTAINED"};
    static constexpr EventType<UniqueResourceListEvent> RESOURCE_ADDED{"RESOURCE_ADDED"};
    static constexpr EventType<UniqueResourceListEvent> RESOURCE_REMOVED{"RESOURCE_REMOVED"};
    static constexpr EventType<UniqueResourceListEvent> RESOURCE_UPDATED{"RESOURCE_UPDATED"};
    static constexpr EventType<UniqueResourceListEvent> LIST_CLEARED{"LIST_CLEARED"};

    UniqueResourceListEvent(EventType<UniqueResourceListEvent> type,
                            std::shared_ptr<AbstractUniqueResource> resource, UniqueResourceList* list,
                            Value nonUniqueResource = {});

    const std::shared_ptr<AbstractUniqueResource>& resource() const { return _resource; }
    UniqueResourceList* list() const { return _list; }
    /// The refused object of RESOURCE_NOT_UNIQUE.
    const Value& nonUniqueResource() const { return _nonUniqueResource; }

    QString toString() const override;

private:
    std::shared_ptr<AbstractUniqueResource> _resource;
    UniqueResourceList* _list;
    Value _nonUniqueResource;
};

class UniqueResourceListException : public Error {
public:
    static constexpr auto UNSUPPORTED_OPERATION = "UNSUPPORTED_OPERATION";

    UniqueResourceListException(QString type, QString message);

    const QString& type() const { return _type; }
    QString toString() const override;

private:
    QString _type;
};

/// A set of resources that keeps itself sorted.
///
/// The list's comparator gives the order, and without one that is the order of addition. The members' own
/// `equals` decides what counts as contained. A member whose comparator property changes is removed and added
/// again, so loop over `toVector()`, not the list itself, to change members.
class UniqueResourceList : public ItemList, public Serializable {
    REFLECT(UniqueResourceList, "de.sarvint.logic.basics.resources", Object, Serializable)

public:
    using Member = std::shared_ptr<AbstractUniqueResource>;
    using Members = std::vector<Member>;

    /// With `checkType` the item type must be a UniqueResource.
    explicit UniqueResourceList(const Type& itemType = typeOf<UniqueResource>(),
                                std::shared_ptr<const ItemComparator> comparator = nullptr,
                                bool checkType = true);

    const Type& resourceClassType() const { return *_itemType; }
    int length() const override { return static_cast<int>(_members.size()); }
    int size() const { return length(); }
    Value getItemAt(int index) const override { return (*this)[index]; }
    const Member& operator[](int index) const;
    /// By identity.
    int getItemIndex(const Value& item) const override;
    /// By equality.
    bool isInList(const Resource& item) const;

    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }
    ValueList toArray() const override { return {begin(), end()}; }
    template<class T = AbstractUniqueResource>
    std::vector<std::shared_ptr<T>> toVector() const
    {
        std::vector<std::shared_ptr<T>> members;
        for (const Value member : _members)
            members.push_back(member.as<std::shared_ptr<T>>());
        return members;
    }
    /// A list like this one, of the members from `start` up to but without `end`.
    std::shared_ptr<UniqueResourceList> slice(int start, int end) const;

    void addItem(const Value& item) override;
    // In one reset, without a check of type or uniqueness. No items change nothing; a null one raises, and
    // changes nothing either.
    void setItems(Members items, bool registerListeners = false);
    void addItems(const Members& items, bool registerListeners = false);
    /// False when that very object is no member.
    bool removeItem(const Value& item);
    Value removeItemAt(int index) override;
    void removeAll() override;
    Value updateItemAt(int index);
    /// Does nothing: the list hears its members itself.
    void itemUpdated(const Value&) override {}

    // Both raise, since the order is not the caller's to choose.
    void addItemAt(const Value& item, int index) override;
    Value setItemAt(const Value& item, int index) override;

    QString toString() const override;
    /// A comparator has no stored form, so a list that has one raises.
    void writeTo(ByteBuffer& bytes) const override;
    std::uint32_t readFrom(ByteBuffer& bytes) override;

private:
    void checkItemType(const Value& item) const;
    bool precedes(const Member& a, const Member& b) const;
    void watch(AbstractUniqueResource& member);
    void unwatch(AbstractUniqueResource& member);
    void memberChanged(ResourceEvent& event);
    void announce(CollectionEvent::Kind kind, const Member& member = nullptr, int index = -1);

    const Type* _itemType;
    std::shared_ptr<const ItemComparator> _comparator;
    Members _members;
};

} // namespace sarvint
