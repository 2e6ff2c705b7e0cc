/*
 * Fills the fields of a menu entry and defines how two entries compare. The id is fixed at
 * construction, while the other fields can be set later.
 */
#include "framework/components/lnf/menu/MenuItem.h"

namespace sarvint {

MenuItem::MenuItem(int id, const std::optional<QString>& title, bool needsLocalization, int orderId,
                   const Value& iconSource, Rgb color, const Value& nonMenuData)
    : AbstractUniqueResource(MENU_ITEM_OBJECT_VERSION),
      _id(this, PROPERTY_ID, {.initial = id, .readOnly = true}),
      _title(this, PROPERTY_TITLE, {.initial = title}),
      _needsLocalization(this, PROPERTY_NEEDS_LOCALIZATION, {.initial = needsLocalization}),
      _orderId(this, PROPERTY_ORDER_ID, {.initial = orderId}),
      _iconSource(this, PROPERTY_ICON_SOURCE, {.initial = iconSource}),
      _color(this, PROPERTY_COLOR, {.initial = color}),
      _nonMenuData(this, PROPERTY_NON_MENU_DATA, {.initial = nonMenuData})
{
}

bool MenuItem::equals(const Resource& other) const
{
    const auto* item = dynamic_cast<const MenuItem*>(&other);
    // With an id of its own, an entry compares by id alone: 5 equals 5 whatever the titles, and 5
    // differs from 7. An entry with NO_ID, or a resource that is no MenuItem, is left to the base
    // class.
    return item && id() != NO_ID ? id() == item->id() : AbstractUniqueResource::equals(other);
}

bool MenuItem::equalObject(const Resource& other) const
{
    const auto* item = dynamic_cast<const MenuItem*>(&other);
    // Entries with the same id still differ here when their unique ids do.
    return item && uniqueId() == item->uniqueId();
}

QString MenuItem::toString() const
{
    return AbstractUniqueResource::toString()
           + formatText("{_id={0},_title={1},_needsLocalization={2},_orderId={3},_iconSource={4},_color={5},"
                        "_nonMenuData={6}}",
                        _id, _title, _needsLocalization, _orderId, _iconSource, _color, _nonMenuData);
}

} // namespace sarvint
