#pragma once

#include "framework/logic/basics/compare/Comparator.h"
#include "framework/logic/basics/serialization/Serializable.h"
#include "platform/runtime/events/EventDispatcher.h"

#include <QStringList>

namespace sarvint {

class Resource;

/// A named value of a declared type that announces its changes.
class Property : public EventDispatcher, public Comparable, public Serializable {
    REFLECT(Property, "de.sarvint.logic.basics.property", Object, Comparable, Serializable)

public:
    /// The first value is not checked against the type.
    explicit Property(QString name = {}, const Type* type = nullptr, Value value = {},
                      Resource* changeListener = nullptr);

    const QString& name() const { return _name; }
    const Type* type() const { return _type; }
    const Value& value() const { return _value; }
    /// Takes null and instances of the type; anything else raises TYPE_MISMATCH.
    void setValue(const Value& value);
    /// Adds to the list that is the value. It stays the same list, so nothing is announced.
    void append(Value element);

    Resource* changeListener() const { return _changeListener.get(); }
    /// Lets the resource's `propertyChanged` hear this property, weakly. An earlier listener keeps hearing
    /// it.
    void setChangeListener(Resource* listener);

    bool isSecret() const { return _secret; }
    void setSecret(bool secret) { _secret = secret; }
    /// What stands for a value of this property in a log line, a text form or an error: a mask when the
    /// property is secret.
    Value shown(const Value& value) const { return _secret ? "***" : value; }

    /// By value alone.
    bool equals(const Property& other) const { return compareWith(other) == 0; }
    static std::shared_ptr<const ItemComparator> sharedComparator();
    std::shared_ptr<const ItemComparator> comparator() const override { return sharedComparator(); }

    QString toString() const override;
    void writeTo(ByteBuffer& bytes) const override;
    std::uint32_t readFrom(ByteBuffer& bytes) override;

private:
    QString _name;
    const Type* _type;
    Value _value;
    Weak<Resource> _changeListener;
    bool _secret = false;
};

/// Names of properties, in order.
class PropertyList {
public:
    PropertyList(std::initializer_list<QString> properties) : _properties(properties) {}

    const QStringList& properties() const { return _properties; }

private:
    QStringList _properties;
};

/// What the events of a property and of a resource have in common.
class ValueChangeEvent : public Event {
public:
    Property* property() const { return _property; }
    const Value& value() const { return _value; }
    const Value& oldValue() const { return _oldValue; }
    /// Whether the changed property has that name.
    bool concerns(const QString& name) const { return _property && _property->name() == name; }

protected:
    ValueChangeEvent(std::string_view type, Property* property, Value value, Value oldValue);

    QString changeText() const;

private:
    Property* _property;
    Value _value;
    Value _oldValue;
};

class PropertyEvent : public ValueChangeEvent {
public:
    static constexpr EventType<PropertyEvent> PROPERTY_CHANGE{"PROPERTY_CHANGE"};

    PropertyEvent(EventType<PropertyEvent> type, Property* property, Value value, Value oldValue)
        : ValueChangeEvent(type.name, property, std::move(value), std::move(oldValue))
    {
    }

    QString toString() const override;
};

} // namespace sarvint
