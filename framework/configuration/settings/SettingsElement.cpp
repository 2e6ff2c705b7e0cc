/*
 * Keeps a value and its default in line with a value class given at run time. The constructor
 * checks both and gives them properties of that class, and `writeTo` and `readFrom` handle the two
 * by hand after the item's own part, in the same order.
 */
#include "framework/configuration/settings/SettingsElement.h"

#include "framework/logic/basics/serialization/SerializationManager.h"

namespace sarvint {

SettingsElement::SettingsElement(const std::optional<QString>& name,
                                 const std::shared_ptr<MigratableVersion>& version, const Type* valueClass,
                                 const Value& value, const Value& valueDefault)
    : SettingsItem(SettingsItemType::SETTING, name, version),
      _valueClass(this, PROPERTY_VALUECLASS, {.initial = valueClass, .readOnly = true}),
      _value(this, PROPERTY_VALUE, {.stored = Stored::No, .setter = [this](auto& next) { setValue(next); }}),
      _valueDefault(this, PROPERTY_VALUEDEFAULT, {.readOnly = true, .stored = Stored::No})
{
    // The declared type of these two is known only now.
    for (const auto& [field, content] : {std::pair(&_value, value), {&_valueDefault, valueDefault}}) {
        // Null passes with any class. Anything else needs a class that it matches, so a text with
        // a bool class raises, and so does any non-null value without a class.
        if (!content.isNull() && !(valueClass && content.is(*valueClass)))
            throw Error("SettingsElement: value and default value must be type of given value class!");
        // Replaces the property made in the initializer list with one that has the same name but
        // the actual value class.
        field->replace(std::make_shared<Property>(field->property()->name(), valueClass, content, this));
    }
}

void SettingsElement::setValue(const Value& value)
{
    // Null is accepted only while the value is still null; once a value is set, it cannot be
    // cleared.
    if (value.isNull() && !this->value().isNull())
        throw PropertyError(PropertyError::TYPE_MISMATCH, PROPERTY_VALUE, valueClass());
    _value.set(value);
}

PropertyList SettingsElement::comparatorProperties() const
{
    // The default value, the value class and the version are not in this list.
    return {PROPERTY_ITEM_TYPE, PROPERTY_NAME, PROPERTY_VALUE};
}

std::shared_ptr<const ItemComparator> SettingsElement::comparator() const
{
    return UniqueResourceComparator::of<SettingsElement>();
}

QString SettingsElement::toString() const
{
    return formatText("\n(\nE:{0} valueClass={1} value={2} defaultValue={3}{4})\n", name(), valueClass(),
                      value(), valueDefault(), versionText());
}

void SettingsElement::writeTo(ByteBuffer& bytes) const
{
    SettingsItem::writeTo(bytes);
    for (const auto& property : {_value.property(), _valueDefault.property()}) {
        // Checked before the flag goes out, so this method writes no false flag. By then the
        // item's part, and perhaps the value, is already in the buffer, so a caller should discard
        // the buffer after an error.
        if (property->value().isNull())
            throw notContained(property->name());
        bytes.writeBoolean(true);
        SerializationManager::writeSerializable(*property, bytes);
    }
}

std::uint32_t SettingsElement::readFrom(ByteBuffer& bytes)
{
    const auto objectVersion = SettingsItem::readFrom(bytes);
    for (auto* field : {&_value, &_valueDefault}) {
        const QString name = field->property()->name();
        // A false flag leaves the field as it was. That is enough if it already holds a value; if
        // it is null, reading fails.
        if (bytes.readBoolean())
            field->replace(saveReadProperty(name, bytes, valueClass()));
        if (field->get().isNull())
            throw notContained(name);
    }
    return objectVersion;
}

Error SettingsElement::notContained(const QString& propertyName) const
{
    return Error(formatText("{0} - property {1} not contained, but value class Property expects a {2} value",
                            classType().name(), propertyName, valueClass()));
}

} // namespace sarvint
