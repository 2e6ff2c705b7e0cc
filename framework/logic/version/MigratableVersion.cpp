#include "framework/logic/version/MigratableVersion.h"

namespace sarvint {
namespace {

std::optional<ValueList> valuesOf(const std::optional<QStringList>& texts)
{
    if (!texts)
        return {};
    return ValueList(texts->begin(), texts->end());
}

} // namespace

MigratableVersion::MigratableVersion(int high, int mid, int low, int build,
                                     const std::optional<QString>& extension,
                                     const std::optional<QString>& codename,
                                     const std::optional<QStringList>& migrationVersions)
    : Version(high, mid, low, build, extension, codename),
      _migrationVersions(
          this, PROPERTY_MIGRATIONVERSIONS,
          {.initial = valuesOf(migrationVersions), .readOnly = true, .stored = Stored::IfPresent})
{
}

std::optional<QStringList> MigratableVersion::migrationVersions() const
{
    const auto values = _migrationVersions.get();
    if (!values)
        return {};
    QStringList texts;
    for (const Value& value : *values)
        texts << value.toString();
    return texts;
}

void MigratableVersion::addMigrationVersion(const QString& version)
{
    if (_migrationVersions.get())
        _migrationVersions.property()->append(version);
    else
        _migrationVersions.set(ValueList{version});
}

bool MigratableVersion::canMigrateFrom(const Version* version) const
{
    const auto texts = migrationVersions();
    return version && texts && texts->contains(version->toString());
}

std::shared_ptr<const ItemComparator> MigratableVersion::comparator() const
{
    return UniqueResourceComparator::of<MigratableVersion>();
}

QString MigratableVersion::toRawString() const
{
    return toString() + formatText("{_migrationVersions={0}}", _migrationVersions);
}

} // namespace sarvint
