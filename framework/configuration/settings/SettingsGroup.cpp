/*
 * Keeps each declared child in two places: the list of elements, which is stored, and a list of
 * raw pointers to the Child members of a subclass. Child's constructor enters it in both. After a
 * read, readFrom has each registered Child look up its item again by name, so that the members and
 * the stored tree share the same objects.
 */
#include "framework/configuration/settings/SettingsGroup.h"

namespace sarvint {
namespace {

// Null for a group, so that two groups compare equal in rebind and only isA decides between them.
const Type* valueClassOf(const SettingsItem& item)
{
    const auto* element = dynamic_cast<const SettingsElement*>(&item);
    return element ? element->valueClass() : nullptr;
}

} // namespace

SettingsGroup::SettingsGroup(const std::optional<QString>& name,
                             const std::shared_ptr<MigratableVersion>& version,
                             const std::shared_ptr<UniqueResourceList>& elements, bool storeEncrypted)
    : SettingsItem(SettingsItemType::GROUP, name, version),
      _storeEncrypted(this, PROPERTY_STORE_ENCRYPTED, {.initial = storeEncrypted, .readOnly = true}),
      _elements(this, PROPERTY_ELEMENTS, {.initial = elements, .readOnly = true})
{
}

std::shared_ptr<const ItemComparator> SettingsGroup::comparator() const
{
    return UniqueResourceComparator::of<SettingsGroup>();
}

QString SettingsGroup::toString() const
{
    QString text = formatText("\n[\nG:{0} encrypted={1}{2}", name(), storeEncrypted(), versionText());
    if (const auto children = elements()) {
        for (const auto& child : *children)
            text += child->toString();
    }
    return text + "]\n";
}

std::uint32_t SettingsGroup::readFrom(ByteBuffer& bytes)
{
    registerTypes<SettingsItem, SettingsGroup, SettingsElement>();
    const auto objectVersion = SettingsItem::readFrom(bytes);
    if (!elements())
        throw IOError("A stored settings group has no list of children.");
    // A TypeError from one child ends the read, with the children before it already bound to their
    // stored items.
    for (Child* child : _children)
        child->rebind();
    return objectVersion;
}

SettingsGroup::Child::Child(SettingsGroup* group, const Type& type, std::shared_ptr<SettingsItem> item)
    : _group(group), _type(type), _item(std::move(item))
{
    // Needs a list to be in place, so a subclass with children has to hand one to the group's
    // constructor, where the default is null.
    group->elements()->addItem(_item);
    group->_children.push_back(this);
}

void SettingsGroup::Child::rebind()
{
    // Cleared first, or a second read that lacks the child would keep the answer of the first and
    // skip addItem below.
    _wasRead = false;
    for (const auto& stored : _group->elements()->toVector<SettingsItem>()) {
        if (stored->name() != _item->name())
            continue;
        // Refused now, the tree counts as unreadable; later it would fail each time the setting is asked for.
        if (!stored->classType().isA(_type) || valueClassOf(*stored) != valueClassOf(*_item))
            throw TypeError(formatText("The stored setting {0} is of another type.", _item->name()));
        _item = stored;
        _wasRead = true;
    }
    // Left outside, it would be used but never stored, and nobody who watches the children would hear it.
    if (!_wasRead)
        _group->elements()->addItem(_item);
}

} // namespace sarvint
