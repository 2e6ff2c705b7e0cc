#pragma once

#include "framework/logic/basics/enums/Enum.h"
#include "framework/logic/basics/property/Property.h"

namespace sarvint {

class AbstractUniqueResource;

/// The type that a property declares for values of the C++ type T.
template<class T>
const Type& declaredType()
{
    if constexpr (std::same_as<T, bool>)
        return Type::boolean();
    else if constexpr (std::same_as<T, std::int32_t>)
        return Type::integer();
    else if constexpr (std::same_as<T, std::uint32_t>)
        return Type::unsignedInteger();
    else if constexpr (std::is_arithmetic_v<T>)
        return Type::number();
    else if constexpr (std::same_as<T, QString>)
        return Type::text();
    else if constexpr (std::same_as<T, ValueList>)
        return Type::list();
    else if constexpr (std::same_as<T, const Type*>)
        return Type::type();
    else if constexpr (std::same_as<T, Value>)
        return typeOf<Object>();
    else if constexpr (platform::detail::isInstance<T, std::optional>)
        return declaredType<typename T::value_type>();
    else
        return typeOf<typename T::element_type>();
}

/// A property's value as a T. Null, which every property takes, gives false, 0 or empty.
template<class T>
T typedValue(const Value& value)
{
    if constexpr (platform::detail::isInstance<T, EnumRef>)
        return T::from(value);
    else
        return value.valueOr(T{});
}

/// The part that a field has in its resource's stored form.
enum class Stored {
    Always,
    /// Behind a flag that tells whether it has a value.
    IfPresent,
    /// None, unless the class writes it itself.
    No,
};

/// A resource's slot for one property; see Field.
class FieldBase {
public:
    FieldBase(const FieldBase&) = delete;

    const std::shared_ptr<Property>& property() const { return _property; }
    /// Takes another property object, as it is. Who listened to the former one stays with that.
    void replace(std::shared_ptr<Property> property) { _property = std::move(property); }

    QString toString() const;

protected:
    struct Rules {
        bool readOnly;
        Stored stored;
        std::function<void(const Value&)> setter;
    };

    FieldBase(AbstractUniqueResource* owner, const char* name, const Type* type, Value initial, bool secret,
              Rules rules);
    ~FieldBase() = default;

    bool change(const Value& value);

private:
    friend class AbstractUniqueResource;

    void setByName(const Value& value);

    AbstractUniqueResource* _owner;
    const char* _name;
    Rules _rules;
    std::shared_ptr<Property> _property;
};

/// Declares one property of a resource, as a member:
///
///     Field<int> _port{this, PROPERTY_PORT, {.initial = 443}};
///     Field<std::optional<QString>> _password{this, PROPERTY_PASSWORD, {.readOnly = true, .secret = true}};
///
/// That is all that `getProperty`, `setProperty`, `writeTo` and `readFrom` need. Fields are stored in the
/// order of their declaration. T is bool, a number, QString, ValueList, an optional of those, `const Type*`,
/// an enumeration's Ref, a `shared_ptr` to a reflected class or interface, or Value for anything.
template<class T>
class Field : public FieldBase {
public:
    struct Options {
        T initial;
        /// For `setProperty` only, which then raises READ_ONLY.
        bool readOnly = false;
        /// The value is masked wherever it would become text.
        bool secret = false;
        Stored stored = Stored::Always;
        /// What `setProperty` calls in place of `set`, for a setter with rules of its own.
        std::function<void(const T&)> setter;
    };

    Field(AbstractUniqueResource* owner, const char* name) : Field(owner, name, Options{}) {}
    Field(AbstractUniqueResource* owner, const char* name, const Options& options)
        : FieldBase(owner, name, &declaredType<T>(), toValue(options.initial), options.secret,
                    {options.readOnly, options.stored, untyped(options.setter)})
    {
    }

    T get() const { return typedValue<T>(property()->value()); }
    /// Through the owner's `changePropertyValue`. False when the value was that already.
    bool set(const T& value) { return change(toValue(value)); }

private:
    static Value toValue(const T& value)
    {
        if constexpr (std::same_as<T, const Type*>)
            return value ? Value(*value) : Value();
        else
            return value;
    }

    static std::function<void(const Value&)> untyped(const std::function<void(const T&)>& setter)
    {
        if (!setter)
            return nullptr;
        return [setter](const Value& value) { setter(typedValue<T>(value)); };
    }
};

} // namespace sarvint
