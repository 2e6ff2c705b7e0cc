/*
 * Declares a settings item whose value type is chosen at run time. The value can be changed
 * through `setValue`, while class and default are fixed by the constructor or by reading.
 */
#pragma once

#include "framework/configuration/settings/SettingsItem.h"

namespace sarvint {

/// One typed value with its default.
class SettingsElement : public SettingsItem {
    REFLECT(SettingsElement, "de.sarvint.logic.settings", SettingsItem)

public:
    static constexpr auto PROPERTY_VALUECLASS = "SETTINGS_ELEMENT_VALUECLASS";
    static constexpr auto PROPERTY_VALUE = "SETTINGS_ELEMENT_VALUE";
    static constexpr auto PROPERTY_VALUEDEFAULT = "SETTINGS_ELEMENT_VALUEDEFAULT";

    // With no arguments, value and default are both null. Such an element can be built, but
    // `writeTo` raises until both have content.
    explicit SettingsElement(const std::optional<QString>& name = {},
                             const std::shared_ptr<MigratableVersion>& version = nullptr,
                             const Type* valueClass = nullptr, const Value& value = {},
                             const Value& valueDefault = {});

    const Type* valueClass() const { return _valueClass.get(); }
    Value value() const { return _value.get(); }
    /// Null raises TYPE_MISMATCH like any other misfit: a tree that held it could not be read back.
    void setValue(const Value& value);
    Value valueDefault() const { return _valueDefault.get(); }

    PropertyList comparatorProperties() const override;
    std::shared_ptr<const ItemComparator> comparator() const override;
    QString toString() const override;
    void writeTo(ByteBuffer& bytes) const override;
    std::uint32_t readFrom(ByteBuffer& bytes) override;

protected:
    bool refusesUnknownProperties() const override { return true; }

private:
    Error notContained(const QString& propertyName) const;

    Field<const Type*> _valueClass;
    // This field and the default are marked as not stored, as `writeTo` and `readFrom` handle them
    // themselves, each behind a boolean flag.
    Field<Value> _value;
    Field<Value> _valueDefault;
};

} // namespace sarvint
