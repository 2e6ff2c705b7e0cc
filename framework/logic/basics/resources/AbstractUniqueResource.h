#pragma once

#include "framework/logic/basics/compare/UniqueResourceComparator.h"
#include "framework/logic/basics/property/PropertyError.h"
#include "framework/logic/basics/resources/Field.h"
#include "framework/logic/basics/resources/Resource.h"
#include "framework/logic/parsing/ParsableEventDispatcher.h"
#include "platform/runtime/logging/Logger.h"

namespace sarvint {

/// The base of every data object. A subclass declares each of its properties as a Field member, and gets
/// access by name, change events and the stored form from here.
class AbstractUniqueResource : public ParsableEventDispatcher, public UniqueResource {
    REFLECT(AbstractUniqueResource, "de.sarvint.logic.basics.resources", Object, UniqueResource)

public:
    static constexpr auto PROPERTY_UNIQUE_ID = "UNIQUE_ID";

    /// Whether each change of a property is written to the debug log.
    static inline bool LOG_PROPERTY_CHANGE = true;

    explicit AbstractUniqueResource(std::uint32_t objectVersion = 1);

    /// Unique within the process. A resource that is read from a stream gets a new one.
    std::int64_t uniqueId() const override { return _uniqueId.get(); }
    /// Whether the comparator finds the two equal; it raises for a resource of another kind.
    bool equals(const Resource& other) const override { return compareWith(other) == 0; }

    // An unknown name gives null or false, unless the class `refusesUnknownProperties`.
    std::shared_ptr<Property> getProperty(const QString& name) const override;
    bool setProperty(const QString& name, const Value& value) override;
    /// Whether `getProperty` takes the name without raising.
    bool hasProperty(const QString& name) const override;
    /// False when the property has that value already.
    bool changePropertyValue(Property& property, const Value& value);

    PropertyList comparatorProperties() const override { return {PROPERTY_UNIQUE_ID}; }
    PropertyList changeListeningProperties() const override { return {PROPERTY_UNIQUE_ID}; }
    std::shared_ptr<const ItemComparator> comparator() const override;

    /// Sends the ResourceEvent. An override calls this first and reacts afterwards.
    void propertyChanged(PropertyEvent& event) override;

    /// A subclass appends one group in braces: `formatText("{_port={0}}", _port)`.
    QString toString() const override;
    void writeTo(ByteBuffer& bytes) const override;
    /// Replaces the property objects, and announces nothing.
    std::uint32_t readFrom(ByteBuffer& bytes) override;

protected:
    /// True makes access to an unknown name raise UNKNOWN_PROPERTY.
    virtual bool refusesUnknownProperties() const { return false; }

    /// Reads the successor of the named property and listens to it. It must be of the declared type of the
    /// present one, or else of `expectedType`.
    std::shared_ptr<Property> saveReadProperty(const QString& name, ByteBuffer& bytes,
                                               const Type* expectedType = nullptr);

private:
    friend class FieldBase;

    FieldBase* findField(const QString& name) const;

    std::uint32_t _objectVersion;
    std::vector<FieldBase*> _fields;
    Field<std::int64_t> _uniqueId;
};

} // namespace sarvint
