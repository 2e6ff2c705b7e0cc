#pragma once

#include "framework/logic/basics/resources/AbstractUniqueResource.h"

namespace sarvint {

/// One entry of a menu, sorted by its order position, then by its id.
///
/// An entry has a stored form only with a title, and while its icon and its payload are plain data; otherwise
/// writing it raises.
class MenuItem : public AbstractUniqueResource, public GUIItemResource {
    REFLECT(MenuItem, "de.sarvint.components.lnf.menu", AbstractUniqueResource, GUIItemResource)
public:
    static constexpr std::uint32_t MENU_ITEM_OBJECT_VERSION = 1;
    static constexpr int NO_ID = -1;
    static constexpr int LAST_ORDER_ID = std::numeric_limits<int>::max();

    static constexpr auto PROPERTY_ID = "ID";
    static constexpr auto PROPERTY_TITLE = "TITLE";
    static constexpr auto PROPERTY_NEEDS_LOCALIZATION = "NEEDS_LOCALIZATION";
    static constexpr auto PROPERTY_ORDER_ID = "ORDER_ID";
    static constexpr auto PROPERTY_ICON_SOURCE = "ICON_SOURCE";
    static constexpr auto PROPERTY_COLOR = "COLOR";
    static constexpr auto PROPERTY_NON_MENU_DATA = "NON_MENU_DATA";

    explicit MenuItem(int id = NO_ID, const std::optional<QString>& title = {},
                      bool needsLocalization = false, int orderId = LAST_ORDER_ID,
                      const Value& iconSource = {}, Rgb color = 0, const Value& nonMenuData = {});

    int id() const { return _id.get(); }
    std::optional<QString> title() const { return _title.get(); }
    void setTitle(const std::optional<QString>& title) { _title.set(title); }
    /// A note for the menu's owner: the rows show the title as it is.
    bool needsLocalization() const { return _needsLocalization.get(); }
    void setNeedsLocalization(bool needs) { _needsLocalization.set(needs); }
    int orderId() const { return _orderId.get(); }
    void setOrderId(int orderId) { _orderId.set(orderId); }
    Value iconSource() const { return _iconSource.get(); }
    void setIconSource(const Value& source) { _iconSource.set(source); }
    Rgb color() const { return _color.get(); }
    void setColor(Rgb color) { _color.set(color); }
    Value nonMenuData() const { return _nonMenuData.get(); }
    void setNonMenuData(const Value& data) { _nonMenuData.set(data); }

    QString name() const override { return title().value_or(QString()); }
    const EnumForGUI* guiItemType() const override { return nullptr; }
    Value guiIconSource() const override { return iconSource(); }

    /// By the id, when this entry has one.
    bool equals(const Resource& other) const override;
    /// By the unique id.
    bool equalObject(const Resource& other) const;
    PropertyList comparatorProperties() const override
    {
        return {PROPERTY_ORDER_ID, PROPERTY_ID, PROPERTY_UNIQUE_ID};
    }
    QString toString() const override;

protected:
    bool refusesUnknownProperties() const override { return true; }

private:
    Field<int> _id;
    Field<std::optional<QString>> _title;
    Field<bool> _needsLocalization;
    Field<int> _orderId;
    Field<Value> _iconSource;
    Field<Rgb> _color;
    Field<Value> _nonMenuData;
};

} // namespace sarvint
