#pragma once

#include "framework/logic/basics/serialization/Serializable.h"

namespace sarvint {

/// The stored format: objects behind the qualified name of their class, other values as their declared type
/// says. What could not be read back is not written but raises.
///
/// A reader finds only the types that are registered. Those that a class declares for its properties are, as
/// soon as it has an instance; name the stream's root, and any subclass inside it, with `registerTypes`.
class SerializationManager {
public:
    SerializationManager() = delete;

    static void writeSerializable(const Serializable& value, ByteBuffer& bytes);
    /// Pass `tag` when it was read already. Null for a tag whose type has no stored form.
    static std::shared_ptr<Serializable> readSerializable(ByteBuffer& bytes,
                                                          const std::optional<QString>& tag = {});

    static void writeNonSerializable(const Type& type, const Value& value, ByteBuffer& bytes);
    static Value readNonSerializable(const Type& type, ByteBuffer& bytes);

    // Whichever of the two forms the declared type has.
    static void writeValue(const Type& type, const Value& value, ByteBuffer& bytes);
    static Value readValue(const Type& type, ByteBuffer& bytes);

    /// Reads a tag. Raises a ReferenceError when it names no type.
    static const Type& readType(ByteBuffer& bytes);
};

} // namespace sarvint
