#include "framework/logic/basics/resources/AbstractUniqueResource.h"

#include "framework/logic/basics/serialization/SerializationManager.h"

namespace sarvint {
namespace {

constexpr auto OBJECT_VERSION_ID = "OBJECT_VERSION";
constexpr auto OBJECT_VERSION_VALUE_INTRO = "#";

std::int64_t nextUniqueId()
{
    static std::int64_t counter = 0;
    return counter++;
}

/// The oldest streams have no marker and are of version 1.
std::uint32_t readObjectVersion(ByteBuffer& bytes)
{
    const auto start = bytes.position();
    const QStringList parts = bytes.readText().split(OBJECT_VERSION_VALUE_INTRO);
    if (parts.size() == 2 && parts[0].startsWith(OBJECT_VERSION_ID) && parts[1].toUInt() > 0)
        return parts[1].toUInt();
    bytes.setPosition(start);
    return 1;
}

} // namespace

AbstractUniqueResource::AbstractUniqueResource(std::uint32_t objectVersion)
    : _objectVersion(objectVersion),
      _uniqueId(this, PROPERTY_UNIQUE_ID, {.initial = nextUniqueId(), .readOnly = true, .stored = Stored::No})
{
}

FieldBase* AbstractUniqueResource::findField(const QString& name) const
{
    const auto found = std::ranges::find_if(
        _fields, [&](const FieldBase* field) { return name == QLatin1StringView(field->_name); });
    if (found != _fields.end())
        return *found;
    if (refusesUnknownProperties())
        throw PropertyError(PropertyError::UNKNOWN_PROPERTY, name);
    return nullptr;
}

std::shared_ptr<Property> AbstractUniqueResource::getProperty(const QString& name) const
{
    const FieldBase* field = findField(name);
    return field ? field->property() : nullptr;
}

bool AbstractUniqueResource::setProperty(const QString& name, const Value& value)
{
    FieldBase* field = findField(name);
    if (field)
        field->setByName(value);
    return field;
}

bool AbstractUniqueResource::hasProperty(const QString& name) const
{
    try {
        getProperty(name);
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool AbstractUniqueResource::changePropertyValue(Property& property, const Value& value)
{
    if (property.value() == value)
        return false;
    if (LOG_PROPERTY_CHANGE) {
        logger().debug(R"(resource uniqueId="{0}" property {1} change intention from "{2}" to "{3}")",
                       uniqueId(), property.name(), property.shown(property.value()), property.shown(value));
    }
    property.setValue(value);
    return true;
}

std::shared_ptr<const ItemComparator> AbstractUniqueResource::comparator() const
{
    return UniqueResourceComparator::of<UniqueResource>();
}

void AbstractUniqueResource::propertyChanged(PropertyEvent& event)
{
    Property* property = event.property();
    if (LOG_PROPERTY_CHANGE) {
        logger().debug(R"(resource uniqueId="{0}" property {1} changed from "{2}" to "{3}")", uniqueId(),
                       property->name(), property->shown(event.oldValue()),
                       property->shown(property->value()));
    }
    dispatchEvent(
        ResourceEvent(ResourceEvent::PROPERTY_CHANGE, this, property, event.value(), event.oldValue()));
}

QString AbstractUniqueResource::toString() const
{
    return Object::toString() + formatText("{_uniqueId={0}}", _uniqueId);
}

void AbstractUniqueResource::writeTo(ByteBuffer& bytes) const
{
    bytes.writeText(OBJECT_VERSION_ID + (OBJECT_VERSION_VALUE_INTRO + QString::number(_objectVersion)));
    SerializationManager::writeSerializable(*_uniqueId.property(), bytes);
    for (const FieldBase* field : _fields) {
        const Stored stored = field->_rules.stored;
        const bool present = field->property() && !field->property()->value().isNull();
        if (stored == Stored::IfPresent)
            bytes.writeBoolean(present);
        if (stored == Stored::No || (stored == Stored::IfPresent && !present))
            continue;
        SerializationManager::writeValue(typeOf<Property>(), field->property(), bytes);
    }
}

std::uint32_t AbstractUniqueResource::readFrom(ByteBuffer& bytes)
{
    const auto objectVersion = readObjectVersion(bytes);
    saveReadProperty(PROPERTY_UNIQUE_ID, bytes); // dropped: it was an id of the writer's process
    for (FieldBase* field : _fields) {
        const Stored stored = field->_rules.stored;
        if (stored == Stored::Always || (stored == Stored::IfPresent && bytes.readBoolean()))
            field->replace(saveReadProperty(field->_name, bytes));
    }
    return objectVersion;
}

std::shared_ptr<Property> AbstractUniqueResource::saveReadProperty(const QString& name, ByteBuffer& bytes,
                                                                   const Type* expectedType)
{
    const auto current = getProperty(name);
    if (!expectedType && current)
        expectedType = current->type();
    const auto mismatch = [&](const Type* readType) {
        return Error(formatText("{0} - error reading property {1}; expected value class type is {2}; "
                                "read type was {3}",
                                classType().name(), name, expectedType, readType));
    };

    auto property = std::dynamic_pointer_cast<Property>(SerializationManager::readSerializable(bytes));
    if (!property || property->type() != expectedType)
        throw mismatch(property ? property->type() : nullptr);
    // Otherwise the damage would show only later, in whoever asks for the value.
    if (const Value& value = property->value(); !value.isNull() && !value.is(*expectedType))
        throw mismatch(value.type());
    property->setSecret(current && current->isSecret());
    property->setChangeListener(this);
    return property;
}

} // namespace sarvint
