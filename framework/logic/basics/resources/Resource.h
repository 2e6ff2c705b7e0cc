#pragma once

#include "framework/logic/basics/property/Property.h"

namespace sarvint {

class AbstractUniqueResource;
class EnumForGUI;

class Unique {
    REFLECT_INTERFACE(Unique, "de.sarvint.logic.basics")

public:
    virtual ~Unique() = default;

    virtual std::int64_t uniqueId() const = 0;
};

/// A data object whose state lies in named properties. It sends a ResourceEvent for each change.
class Resource : public Comparable {
    REFLECT_INTERFACE(Resource, "de.sarvint.logic.basics.resources", Comparable)

public:
    virtual bool equals(const Resource& other) const = 0;

    virtual std::shared_ptr<Property> getProperty(const QString& name) const = 0;
    virtual bool setProperty(const QString& name, const Value& value) = 0;
    virtual bool hasProperty(const QString& name) const = 0;

    /// What the resource is ordered by.
    virtual PropertyList comparatorProperties() const = 0;
    /// The further properties whose changes a list reports as an update.
    virtual PropertyList changeListeningProperties() const = 0;

    virtual void propertyChanged(PropertyEvent& event) = 0;
};

class UniqueResource : public Unique, public Resource, public Serializable {
    REFLECT_INTERFACE(UniqueResource, "de.sarvint.logic.basics.resources", Unique, Resource, Serializable)
};

/// A resource that can be a row of a list. Only an AbstractUniqueResource implements it.
class GUIItemResource {
public:
    virtual ~GUIItemResource() = default;

    /// Counts as a UniqueResource, which the implementing class brings along.
    static const Type& staticType();

    virtual QString name() const = 0;
    /// When not null, its icon is shown in place of `guiIconSource`.
    virtual const EnumForGUI* guiItemType() const = 0;
    virtual Value guiIconSource() const = 0;

    AbstractUniqueResource& asResource();
};

class ResourceEvent : public ValueChangeEvent {
public:
    static constexpr EventType<ResourceEvent> PROPERTY_CHANGE{"PROPERTY_CHANGE"};

    template<std::derived_from<ResourceEvent> E>
    ResourceEvent(EventType<E> type, AbstractUniqueResource* resource, Property* property, Value value,
                  Value oldValue)
        : ValueChangeEvent(type.name, property, std::move(value), std::move(oldValue)), _resource(resource)
    {
    }

    AbstractUniqueResource* resource() const { return _resource; }

    QString toString() const override;

private:
    AbstractUniqueResource* _resource;
};

} // namespace sarvint
