#pragma once

#include "framework/configuration/settings/SettingsElement.h"
#include "framework/logic/basics/resources/UniqueResourceList.h"

namespace sarvint {

/// A node with children, which are all elements or all groups. Their order means nothing.
///
/// A class of settings declares each child as a member:
///
///     Setting<bool> _saveCredentials{this, "SAVE_CREDENTIALS", false};
///     Subgroup<LogfileSettings> _logfileSettings{this, std::make_shared<LogfileSettings>()};
///
/// The member joins the children, and after `readFrom` stands for the stored child of its name. When none was
/// stored it joins the read children with its default, so that it is stored and watched like the others.
class SettingsGroup : public SettingsItem {
    REFLECT(SettingsGroup, "de.sarvint.logic.settings", SettingsItem)

public:
    static constexpr auto PROPERTY_STORE_ENCRYPTED = "SETTINGS_GROUP_STORE_ENCRYPTED";
    static constexpr auto PROPERTY_ELEMENTS = "SETTINGS_GROUP_ELEMENTS";

    explicit SettingsGroup(const std::optional<QString>& name = {},
                           const std::shared_ptr<MigratableVersion>& version = nullptr,
                           const std::shared_ptr<UniqueResourceList>& elements = nullptr,
                           bool storeEncrypted = false);

    std::shared_ptr<UniqueResourceList> elements() const { return _elements.get(); }
    bool storeEncrypted() const { return _storeEncrypted.get(); }

    std::shared_ptr<const ItemComparator> comparator() const override;
    QString toString() const override;
    std::uint32_t readFrom(ByteBuffer& bytes) override;

protected:
    class Child {
    public:
        Child(const Child&) = delete;

        /// False after reading a group that lacked this child.
        bool wasRead() const { return _wasRead; }

    protected:
        Child(SettingsGroup* group, const Type& type, std::shared_ptr<SettingsItem> item);
        ~Child() = default;

        SettingsItem& item() const { return *_item; }

    private:
        friend class SettingsGroup;

        void rebind();

        SettingsGroup* _group;
        const Type& _type;
        std::shared_ptr<SettingsItem> _item;
        bool _wasRead = false;
    };

    template<class T>
    class Setting : public Child {
    public:
        Setting(SettingsGroup* group, const char* name, const T& value) : Setting(group, name, value, value)
        {
        }
        Setting(SettingsGroup* group, const char* name, const T& value, const T& valueDefault)
            : Child(group, typeOf<SettingsElement>(),
                    std::make_shared<SettingsElement>(name, nullptr, &declaredType<T>(), value, valueDefault))
        {
        }

        T get() const { return typedValue<T>(element().value()); }
        void set(const T& value) { element().setValue(value); }
        T valueDefault() const { return typedValue<T>(element().valueDefault()); }

    private:
        SettingsElement& element() const { return static_cast<SettingsElement&>(item()); }
    };

    template<class Group>
    class Subgroup : public Child {
    public:
        Subgroup(SettingsGroup* group, std::shared_ptr<Group> subgroup)
            : Child(group, typeOf<Group>(), std::move(subgroup))
        {
        }

        Group& get() const { return static_cast<Group&>(item()); }
    };

    /// An empty list of children, for a subclass's members to join.
    template<class Item = SettingsItem>
    static std::shared_ptr<UniqueResourceList> newElementList()
    {
        return std::make_shared<UniqueResourceList>(typeOf<Item>());
    }

    bool refusesUnknownProperties() const override { return true; }

private:
    Field<bool> _storeEncrypted;
    Field<std::shared_ptr<UniqueResourceList>> _elements;
    std::vector<Child*> _children;
};

} // namespace sarvint
