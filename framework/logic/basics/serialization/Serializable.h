#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/bytes/ByteBuffer.h"

namespace sarvint {

/// An object with a stored form. Its class has a REFLECT line and can be made without arguments.
class Serializable {
    REFLECT_INTERFACE(Serializable, "de.sarvint.logic.basics.serialization")

public:
    virtual ~Serializable() = default;

    virtual void writeTo(ByteBuffer& bytes) const = 0;
    /// Fills a new instance, and gives the object version that the stream names. An override calls its base
    /// first.
    virtual std::uint32_t readFrom(ByteBuffer& bytes) = 0;
};

} // namespace sarvint
