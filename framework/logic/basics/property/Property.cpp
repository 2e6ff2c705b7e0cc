#include "framework/logic/basics/property/Property.h"

#include "framework/logic/basics/compare/PropertyComparator.h"
#include "framework/logic/basics/property/PropertyError.h"
#include "framework/logic/basics/resources/Resource.h"
#include "framework/logic/basics/serialization/SerializationManager.h"
#include "platform/runtime/core/Text.h"

#include <utility>

namespace sarvint {

Property::Property(QString name, const Type* type, Value value, Resource* changeListener)
    : _name(std::move(name)), _type(type), _value(std::move(value))
{
    setChangeListener(changeListener);
}

void Property::setValue(const Value& value)
{
    if (value == _value)
        return;
    if (!value.isNull() && !(_type && value.is(*_type)))
        throw PropertyError(PropertyError::TYPE_MISMATCH, {}, _type, shown(value));
    Value oldValue = std::exchange(_value, value);
    dispatchEvent(PropertyEvent(PropertyEvent::PROPERTY_CHANGE, this, _value, std::move(oldValue)));
}

void Property::append(Value element)
{
    auto list = _value.as<ValueList>();
    list.push_back(std::move(element));
    _value = std::move(list);
}

void Property::setChangeListener(Resource* listener)
{
    if (!listener)
        return;
    addEventListener(PropertyEvent::PROPERTY_CHANGE, listener, &Resource::propertyChanged);
    _changeListener = listener;
}

std::shared_ptr<const ItemComparator> Property::sharedComparator()
{
    static const auto& comparator = *new std::shared_ptr(std::make_shared<PropertyComparator>());
    return comparator;
}

QString Property::toString() const
{
    return formatText("Property{_name={0},_type={1},_value={2}}", _name, _type, shown(_value));
}

void Property::writeTo(ByteBuffer& bytes) const
{
    if (!_type)
        throw TypeError("The property " + _name + " has no type, and so no stored form.");
    bytes.writeText(_name);
    bytes.writeText(_type->name());
    SerializationManager::writeValue(*_type, _value, bytes);
}

std::uint32_t Property::readFrom(ByteBuffer& bytes)
{
    _name = bytes.readText();
    _type = &SerializationManager::readType(bytes);
    _value = SerializationManager::readValue(*_type, bytes);
    return 1;
}

ValueChangeEvent::ValueChangeEvent(std::string_view type, Property* property, Value value, Value oldValue)
    : Event(type), _property(property), _value(std::move(value)), _oldValue(std::move(oldValue))
{
}

QString ValueChangeEvent::changeText() const
{
    const auto shown = [this](const Value& value) { return _property ? _property->shown(value) : value; };
    return formatText("_property={0},_value={1},_oldValue={2}", _property, shown(_value), shown(_oldValue));
}

QString PropertyEvent::toString() const
{
    return Event::toString() + "{" + changeText() + "}";
}

} // namespace sarvint
