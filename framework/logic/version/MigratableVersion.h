#pragma once

#include "framework/logic/version/Version.h"

namespace sarvint {

/// A version that lists, by their texts, the older ones whose data can be taken over.
class MigratableVersion : public Version {
    REFLECT(MigratableVersion, "de.sarvint.logic.version", Version)

public:
    static constexpr auto PROPERTY_MIGRATIONVERSIONS = "MIGRATIONVERSIONS";

    explicit MigratableVersion(int high = 0, int mid = 0, int low = 0, int build = 0,
                               const std::optional<QString>& extension = {},
                               const std::optional<QString>& codename = {},
                               const std::optional<QStringList>& migrationVersions = {});

    std::optional<QStringList> migrationVersions() const;
    void addMigrationVersion(const QString& version);
    /// The text must match exactly, code name and case included.
    bool canMigrateFrom(const Version* version) const;

    std::shared_ptr<const ItemComparator> comparator() const override;
    QString toRawString() const override;

protected:
    bool refusesUnknownProperties() const override { return true; }

private:
    Field<std::optional<ValueList>> _migrationVersions;
};

} // namespace sarvint
