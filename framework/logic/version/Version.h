/*
 * Declares an immutable version made of four numbers and two optional texts. Each value sits in a
 * Field that is registered under one of the property names, and the getters read from these
 * fields. Comparison goes through comparatorProperties() and comparator(), display through
 * toString().
 */
#pragma once

#include "framework/logic/basics/resources/AbstractUniqueResource.h"

namespace sarvint {

/// A version stamp. The code name is decoration, and has no part in order or equality.
class Version : public AbstractUniqueResource {
    REFLECT(Version, "de.sarvint.logic.version", AbstractUniqueResource)

public:
    // These names tie the fields in the constructor to the list in comparatorProperties(), so both
    // must use the same constants.
    static constexpr auto PROPERTY_VERSION_HIGH = "VERSION_HIGH";
    static constexpr auto PROPERTY_VERSION_MID = "VERSION_MID";
    static constexpr auto PROPERTY_VERSION_LOW = "VERSION_LOW";
    static constexpr auto PROPERTY_VERSION_BUILD = "VERSION_BUILD";
    static constexpr auto PROPERTY_VERSION_EXTENSION = "VERSION_EXTENSION";
    static constexpr auto PROPERTY_CODENAME = "CODENAME";

    // Since all parameters have defaults, Version() is valid and prints as "00.00.00". Being
    // explicit, it keeps a plain int from turning into a Version unnoticed.
    explicit Version(int high = 0, int mid = 0, int low = 0, int build = 0,
                     const std::optional<QString>& extension = {},
                     const std::optional<QString>& codename = {});

    int versionHigh() const { return _versionHigh.get(); }
    int versionMid() const { return _versionMid.get(); }
    int versionLow() const { return _versionLow.get(); }
    int versionBuild() const { return _versionBuild.get(); }
    std::optional<QString> versionExtension() const { return _versionExtension.get(); }
    std::optional<QString> codename() const { return _codename.get(); }

    /// Always raises.
    bool setProperty(const QString& name, const Value& value) override;
    PropertyList comparatorProperties() const override;
    std::shared_ptr<const ItemComparator> comparator() const override;

    /// "01.02.03-045.beta codename kiwi"
    QString toString() const override;
    virtual QString toRawString() const;

private:
    // Members are initialised in the order of declaration, whatever the constructor's list says,
    // so keep the two in step.
    Field<int> _versionHigh;
    Field<int> _versionMid;
    Field<int> _versionLow;
    Field<int> _versionBuild;
    Field<std::optional<QString>> _versionExtension;
    Field<std::optional<QString>> _codename;
};

} // namespace sarvint
