/*
 * Declares the node that elements and groups of a settings tree have in common: a kind, an
 * optional name and an optional version, with overridable methods for comparing, printing and
 * migrating it.
 */
#pragma once

#include "framework/logic/basics/enums/EnumForGUI.h"
#include "framework/logic/version/MigratableVersion.h"

namespace sarvint {

class SettingsItemType : public EnumForGUI {
    ENUMERATION(SettingsItemType, "de.sarvint.logic.settings", EnumForGUI)

public:
    static constexpr Ref SETTING{"SETTING"};
    static constexpr Ref GROUP{"GROUP"};
};

/// A node of a settings tree.
class SettingsItem : public AbstractUniqueResource {
    REFLECT(SettingsItem, "de.sarvint.logic.settings", AbstractUniqueResource)

public:
    static constexpr auto PROPERTY_ITEM_TYPE = "SETTINGS_ITEM_TYPE";
    static constexpr auto PROPERTY_NAME = "SETTINGS_ITEM_NAME";
    static constexpr auto PROPERTY_VERSION = "SETTINGS_ITEM_VERSION";

    // A child that is to be read back needs a name of its own among its siblings, because
    // SettingsGroup::Child::rebind matches by name alone.
    explicit SettingsItem(SettingsItemType::Ref itemType = {}, const std::optional<QString>& name = {},
                          const std::shared_ptr<MigratableVersion>& version = nullptr);

    SettingsItemType::Ref itemType() const { return _type.get(); }
    std::optional<QString> name() const { return _name.get(); }
    // Null for an unversioned item, and SettingsManager::storeVersionMatching then asks whether it
    // can migrate from null.
    std::shared_ptr<MigratableVersion> version() const { return _version.get(); }

    /// Takes over the values of an item that an older version stored. False when it cannot.
    virtual bool migrate(const SettingsItem& /*oldItem*/) { return false; }

    // The version is left out, so a setting keeps its identity when only its version changes.
    PropertyList comparatorProperties() const override { return {PROPERTY_ITEM_TYPE, PROPERTY_NAME}; }
    std::shared_ptr<const ItemComparator> comparator() const override;
    QString toString() const override;

protected:
    /// " version=00.00.01", or nothing.
    QString versionText() const;

private:
    Field<SettingsItemType::Ref> _type;
    Field<std::optional<QString>> _name;
    Field<std::shared_ptr<MigratableVersion>> _version;
};

} // namespace sarvint
