/*
 * Sets up the read-only fields that elements and groups share, and turns them into text.
 */
#include "framework/configuration/settings/SettingsItem.h"

#include "framework/configuration/localization/LocalizationKeys.h"

namespace sarvint {

void SettingsItemType::defineValues()
{
    define(SETTING, NO_ICON, LocalizationKeys::LOC_SETTING);
    define(GROUP, NO_ICON, LocalizationKeys::LOC_GROUP);
}

SettingsItem::SettingsItem(SettingsItemType::Ref itemType, const std::optional<QString>& name,
                           const std::shared_ptr<MigratableVersion>& version)
    : _type(this, PROPERTY_ITEM_TYPE, {.initial = itemType, .readOnly = true}),
      _name(this, PROPERTY_NAME, {.initial = name, .readOnly = true}),
      _version(this, PROPERTY_VERSION, {.initial = version, .readOnly = true, .stored = Stored::IfPresent})
{
}

std::shared_ptr<const ItemComparator> SettingsItem::comparator() const
{
    // Compares as SettingsItem; SettingsGroup overrides this with a comparator for its own class.
    return UniqueResourceComparator::of<SettingsItem>();
}

QString SettingsItem::toString() const
{
    return AbstractUniqueResource::toString()
           + formatText("{_type={0},_name={1},_version={2}}", _type, _name, _version);
}

QString SettingsItem::versionText() const
{
    // The leading blank lets SettingsGroup::toString append the text directly, giving for example
    // "encrypted=false version=00.00.01", while an item without a version leaves no gap.
    return version() ? " version=" + version()->toString() : QString();
}

} // namespace sarvint
