/*
 * Provides an enum and a resource to try things on, with helpers that turn an object into bytes
 * and back and that name the kind of a PropertyError. The resource's fields differ in their rules:
 * one is plain, two are stored only if present and one is read-only.
 */
#pragma once

#include "framework/logic/basics/enums/Enum.h"
#include "framework/logic/basics/resources/AbstractUniqueResource.h"
#include "framework/logic/basics/serialization/SerializationManager.h"
#include "tests/support/Testing.h"

namespace rig {

using namespace sarvint;

class Size : public Enum {
    ENUMERATION(Size, "test", Enum)

public:
    static constexpr Ref SMALL{"SMALL"};
    static constexpr Ref LARGE{"LARGE"};
};

// The order counts: SMALL gets ordinal 0 and LARGE 1.
inline void Size::defineValues()
{
    define(SMALL);
    define(LARGE);
}

/// A resource that is ordered by its weight, and whose label counts as an update.
class Parcel : public AbstractUniqueResource {
    REFLECT(Parcel, "test", AbstractUniqueResource)

public:
    explicit Parcel(int kilos = 0) : weight(this, "W", {.initial = kilos}) {}

    PropertyList comparatorProperties() const override { return {"W"}; }
    PropertyList changeListeningProperties() const override { return {"L"}; }

    Field<int> weight;
    Field<std::optional<QString>> label{this, "L", {.stored = Stored::IfPresent}};
    Field<Size::Ref> size{this, "S", {.stored = Stored::IfPresent}};
    Field<std::optional<ValueList>> content{this, "C", {.readOnly = true}};
};

inline std::shared_ptr<Parcel> parcel(int kilos = 0)
{
    return std::make_shared<Parcel>(kilos);
}

inline QByteArray stored(const Serializable& object)
{
    ByteBuffer bytes;
    SerializationManager::writeSerializable(object, bytes);
    return bytes.data();
}

// Gives null, not an exception, if the bytes hold an object of another type; errors while reading
// pass through.
template<class T>
std::shared_ptr<T> restored(const QByteArray& data)
{
    ByteBuffer bytes(data);
    return std::dynamic_pointer_cast<T>(SerializationManager::readSerializable(bytes));
}

/// The kind of the PropertyError that the action raises.
inline QString propertyErrorOf(const std::function<void()>& action)
{
    try {
        // Only a PropertyError is caught; other exceptions leave the function, and "none" means
        // that the action raised nothing.
        action();
    } catch (const PropertyError& error) {
        return error.type();
    }
    return "none";
}

} // namespace rig
