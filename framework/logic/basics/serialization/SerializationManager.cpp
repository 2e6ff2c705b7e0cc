/*
 * Turns values into bytes and back, with the declared type choosing the form. A Serializable goes
 * behind the name of its own class and then writes its fields itself; other values go through a
 * chain of type tests that the write and read methods run in the same order, and the two have to
 * stay in step. Lists and objects can nest, so these methods call each other recursively, each
 * level holding a ByteBuffer::Nesting. Type tags read from the stream become types through
 * typeOfTag.
 */
#include "framework/logic/basics/serialization/SerializationManager.h"

#include "framework/logic/basics/enums/Enum.h"
#include "framework/logic/basics/resources/UniqueResourceList.h"
#include "platform/runtime/logging/Logger.h"

#include <QRegularExpression>

namespace sarvint {
namespace {

constexpr Logger logger("de.sarvint.logic.basics.serialization::SerializationManager");
// Sets a null list apart from an empty one, which has the count 0.
constexpr int NO_LIST = -1;

bool isSerializable(const Type& type)
{
    return type.isA(typeOf<Serializable>());
}

const Type& typeOfTag(const QString& tag)
{
    registerTypes<Property, UniqueResourceList, AbstractUniqueResource>();
    if (const Type* type = Type::find(tag))
        return *type;
    // A damaged count lets a tag swallow the fields behind it, and those may be secret.
    static const QRegularExpression plainName(R"(\A[\w.]+::\w+\z)");
    throw ReferenceError(plainName.match(tag).hasMatch() ? "Type " + tag + " is not defined."
                                                         : "The data holds no known type tag.");
}

const Value& required(const Value& value, const Type& type)
{
    if (value.isNull())
        throw TypeError("An empty value of type " + type.name() + " has no stored form.");
    return value;
}

void writeList(const Value& value, ByteBuffer& bytes)
{
    if (value.isNull())
        return bytes.writeInt(NO_LIST);
    const ByteBuffer::Nesting nesting(bytes);
    const auto list = value.as<ValueList>();
    bytes.writeInt(static_cast<int>(list.size()));
    for (const Value& element : list) {
        // The list's type says nothing about its elements, so each is stored by its own type; a
        // null element raises.
        const Type& type = *required(element, typeOf<Object>()).type();
        // writeSerializable writes the name itself, and a second one here would shift what
        // readList reads next. An integer 5 is stored as its type name, then 5.
        if (!isSerializable(type))
            bytes.writeText(type.name());
        SerializationManager::writeValue(type, element, bytes);
    }
}

Value readList(ByteBuffer& bytes)
{
    const int count = bytes.readInt();
    if (count == NO_LIST)
        return {};
    if (count < 0)
        throw IOError("A stored list has a negative length.");
    const ByteBuffer::Nesting nesting(bytes);
    ValueList list;
    while (std::ssize(list) < count) {
        const Type& type = SerializationManager::readType(bytes);
        // The tag is consumed already, so it is passed on; otherwise readSerializable would take
        // the object's first field for a tag.
        list.push_back(isSerializable(type) ? SerializationManager::readSerializable(bytes, type.name())
                                            : SerializationManager::readNonSerializable(type, bytes));
    }
    return list;
}

} // namespace

void SerializationManager::writeSerializable(const Serializable& value, ByteBuffer& bytes)
{
    const ByteBuffer::Nesting nesting(bytes);
    // The object's own class rather than a declared one, so that a subclass comes back as itself.
    bytes.writeText(dynamic_cast<const Object&>(value).classType().name());
    value.writeTo(bytes);
}

std::shared_ptr<Serializable> SerializationManager::readSerializable(ByteBuffer& bytes,
                                                                     const std::optional<QString>& tag)
{
    const Type& type = tag ? typeOfTag(*tag) : readType(bytes);
    if (!isSerializable(type)) {
        logger.error("readSerializable class {0} failed; no read method defined!", type);
        return nullptr;
    }
    logger.info("readSerializable class is of type {0}", type);
    const ByteBuffer::Nesting nesting(bytes);
    auto instance = type.create<Serializable>();
    instance->readFrom(bytes);
    return instance;
}

void SerializationManager::writeNonSerializable(const Type& type, const Value& value, ByteBuffer& bytes)
{
    if (type == Type::boolean()) {
        // Null booleans and numbers take a default, so a null integer comes back as 0, not as
        // null. Text, enums and types raise on null instead, and a null list keeps its own mark.
        bytes.writeBoolean(value.valueOr(false));
    } else if (type == Type::integer()) {
        bytes.writeInt(value.valueOr(0));
    } else if (type == Type::number()) {
        bytes.writeDouble(value.valueOr(0.0));
    } else if (type == Type::unsignedInteger()) {
        bytes.writeUnsignedInt(value.valueOr(0u));
    } else if (type == Type::text()) {
        bytes.writeText(required(value, type).as<QString>());
    } else if (type.isA(typeOf<Enum>())) {
        const auto constant = required(value, type).as<std::shared_ptr<Enum>>();
        // The constant's own class is stored, not the declared type; readNonSerializable hands
        // this name to getByName.
        bytes.writeText(constant->classType().name());
        bytes.writeText(constant->name());
    } else if (type == Type::list()) {
        writeList(value, bytes);
    } else if (type == Type::type()) {
        bytes.writeText(required(value, type).as<const Type*>()->name());
    } else if (!type.isInterface()) {
        bytes.writeObject(value);
    } else {
        // No bytes are written here, and the matching branch of readNonSerializable reads none.
        logger.error("writeNonSerializable class {0} value {1} failed; no write method defined!", type,
                     value);
    }
}

Value SerializationManager::readNonSerializable(const Type& type, ByteBuffer& bytes)
{
    if (type == Type::boolean())
        return bytes.readBoolean();
    if (type == Type::integer())
        return bytes.readInt();
    if (type == Type::number())
        return bytes.readDouble();
    if (type == Type::unsignedInteger())
        return bytes.readUnsignedInt();
    if (type == Type::text())
        return bytes.readText();
    if (type.isA(typeOf<Enum>())) {
        // Read in a statement of its own: C++ leaves the order of argument evaluation open, so two
        // reads inside the call could swap type name and constant name.
        const QString typeName = bytes.readText();
        return Enum::getByName(typeName, bytes.readText());
    }
    if (type == Type::list())
        return readList(bytes);
    if (type == Type::type())
        return readType(bytes);
    if (!type.isInterface())
        return bytes.readObject();
    logger.error("readNonSerializable class {0} failed; no read method defined!", type);
    return {};
}

void SerializationManager::writeValue(const Type& type, const Value& value, ByteBuffer& bytes)
{
    if (isSerializable(type))
        writeSerializable(*required(value, type).as<std::shared_ptr<Serializable>>(), bytes);
    else
        writeNonSerializable(type, value, bytes);
}

Value SerializationManager::readValue(const Type& type, ByteBuffer& bytes)
{
    // The declared type only picks the form; for a Serializable the tag in the stream picks the
    // class.
    return isSerializable(type) ? readSerializable(bytes) : readNonSerializable(type, bytes);
}

const Type& SerializationManager::readType(ByteBuffer& bytes)
{
    return typeOfTag(bytes.readText());
}

} // namespace sarvint
