#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Value.h"

#include <limits>
#include <map>
#include <string_view>

namespace sarvint {

/// The base of the enumerations whose values are objects, known by name to stored streams.
///
///     class ConnectionProtocol : public Enum {
///         ENUMERATION(ConnectionProtocol, "de.sarvint.logic.communication.connection", Enum)
///     public:
///         static constexpr Ref HTTP{"HTTP"};
///         static constexpr Ref HTTPS{"HTTPS"};
///     };
///
///     void ConnectionProtocol::defineValues()
///     {
///         define(HTTP); // followed by the constructor's arguments after the name, if any
///         define(HTTPS);
///     }
///
/// Code passes and keeps a `ConnectionProtocol::Ref`. `defineValues` runs when the first value is needed,
/// also by a look-up here, so it may ask the colour theme.
class Enum : public Object {
    REFLECT(Enum, "de.sarvint.logic.basics", Object)

public:
    using Values = std::map<QString, std::shared_ptr<const Enum>>;

    /// In place of an ordinal: take the position among the type's values.
    static constexpr int NO_ORDINAL = std::numeric_limits<int>::max();

    explicit Enum(const char* name, int ordinal = NO_ORDINAL) : _name(name), _ordinal(ordinal) {}

    // Each takes the qualified name of an enumeration, and gives null for what is not registered.
    static std::shared_ptr<const Enum> getByName(const QString& typeName, const QString& name);
    static std::shared_ptr<const Enum> getByOrdinal(const QString& typeName, int ordinal);
    static const Values* values(const QString& typeName);

    QString name() const { return _name; }
    int ordinal() const { return _ordinal; }
    /// By ordinal alone; -1 against null.
    int compareTo(const Enum* other) const;
    QString toString() const override;

protected:
    static const Type& declare(const Type& type, void (*defineValues)());
    static void registerValue(std::shared_ptr<Enum> value);

private:
    template<class>
    friend class EnumRef;

    static std::shared_ptr<const Enum> definedValue(const Type& type, const char* name);

    const char* _name;
    int _ordinal;
};

/// Names one value of an enumeration, or none. It is a constant, so nothing runs before `main`; `->` reaches
/// the value's object, and a Value takes it.
template<class T>
class EnumRef {
public:
    using element_type = T;

    constexpr EnumRef() = default;
    constexpr EnumRef(std::nullptr_t) {}
    consteval explicit EnumRef(const char* name) : _name(name) {}

    /// Raises a TypeError for what is neither null nor a T.
    static EnumRef from(const Value& value)
    {
        EnumRef result;
        if (const auto object = value.as<std::shared_ptr<const T>>())
            result._name = object->Enum::_name;
        return result;
    }

    const T* get() const { return static_cast<const T*>(object().get()); }
    const T* operator->() const { return get(); }
    operator Value() const { return object(); }
    constexpr explicit operator bool() const { return _name; }
    constexpr bool operator==(const EnumRef& other) const { return key() == other.key(); }
    QString toString() const { return Value(object()).toString(); }

private:
    friend T;

    constexpr std::string_view key() const { return _name ? _name : ""; }
    std::shared_ptr<const Enum> object() const { return Enum::definedValue(typeOf<T>(), _name); }

    const char* _name = nullptr;
};

} // namespace sarvint

/// The first line of an enumeration, in place of REFLECT. It takes over the base's constructors and declares
/// `defineValues`, which the class implements with one `define` for each value, in the order of the ordinals.
#define ENUMERATION(Name, package, Base, ...)                                                                \
public:                                                                                                      \
    using Base::Base;                                                                                        \
    using Ref = ::sarvint::EnumRef<Name>;                                                                    \
    static const ::platform::Type& staticType()                                                              \
    {                                                                                                        \
        static const auto& reflected =                                                                       \
            declare(::platform::detail::describe<Name, Base __VA_OPT__(, ) __VA_ARGS__>(                     \
                        package "::" #Name, ::platform::Type::Kind::Class),                                  \
                    &defineValues);                                                                          \
        return reflected;                                                                                    \
    }                                                                                                        \
    const ::platform::Type& classType() const override                                                       \
    {                                                                                                        \
        return staticType();                                                                                 \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    static void defineValues();                                                                              \
    template<class... Arguments>                                                                             \
    static void define(Ref value, const Arguments&... arguments)                                             \
    {                                                                                                        \
        registerValue(std::shared_ptr<Name>(new Name(value._name, arguments...)));                           \
    }
