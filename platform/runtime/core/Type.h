#pragma once

#include <QString>

#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

class Object;

/// A class or an interface, known by its qualified name ("de.sarvint.logic.version::Version").
/// There is one Type for each, so types compare by address.
///
/// A class declares itself with REFLECT and enters the registry when its type is first asked for. Code that
/// resolves names from outside (a stored stream, a reply) first names what may come with `registerTypes`.
class Type {
public:
    using Factory = std::shared_ptr<Object> (*)();
    enum class Kind { Class, Interface };

    /// `supertypes` are the base class and the interfaces.
    Type(QString name, Kind kind, std::vector<const Type*> supertypes = {}, Factory factory = nullptr);
    Type(const Type&) = delete;

    /// Accepts a dot in place of the "::". Null when there is no such type.
    static const Type* find(const QString& name);
    /// As `find`, but raises a ReferenceError.
    static const Type& byName(const QString& name);

    // The types of the values that are no objects. All count as classes derived from "Object".
    static const Type& boolean();
    static const Type& integer();
    static const Type& unsignedInteger();
    static const Type& number();
    static const Type& text();
    static const Type& list();
    static const Type& type();

    const QString& name() const { return _name; }
    QString simpleName() const;
    bool isInterface() const { return _kind == Kind::Interface; }
    /// The base class; null for an interface and for the root.
    const Type* base() const;
    /// Whether this is `other`, extends it or implements it.
    bool isA(const Type& other) const;

    /// An instance made without arguments. Raises a TypeError when the class has no such constructor or the
    /// instance is no T.
    template<class T = Object>
    std::shared_ptr<T> create() const
    {
        if (auto instance = std::dynamic_pointer_cast<T>(createObject()))
            return instance;
        refuseToCreate();
    }

    QString toString() const;
    bool operator==(const Type& other) const { return this == &other; }

private:
    std::shared_ptr<Object> createObject() const;
    [[noreturn]] void refuseToCreate() const;

    QString _name;
    Kind _kind;
    std::vector<const Type*> _supertypes;
    Factory _factory;
};

template<class T>
const Type& typeOf()
{
    return T::staticType();
}

/// Makes the classes known to `Type::find` before their first use.
template<class... T>
void registerTypes()
{
    (typeOf<T>(), ...);
}

namespace detail {

template<class T, class... Supertypes>
const Type& describe(const char* name, Type::Kind kind)
{
    static_assert((std::is_base_of_v<Supertypes, T> && ...), "REFLECT names a base that the class lacks");
    Type::Factory factory = nullptr;
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
        factory = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
    return *new Type(name, kind, {&typeOf<Supertypes>()...}, factory);
}

} // namespace detail
} // namespace platform

/// The first line of a class that has a name at run time: its package, its base class, then its interfaces.
///
///     class Version : public AbstractUniqueResource, public Printable {
///         REFLECT(Version, "de.sarvint.logic.version", AbstractUniqueResource, Printable)
#define REFLECT(Name, package, ...)                                                                          \
public:                                                                                                      \
    static const ::platform::Type& staticType()                                                              \
    {                                                                                                        \
        static const auto& reflected = ::platform::detail::describe<Name, __VA_ARGS__>(                      \
            package "::" #Name, ::platform::Type::Kind::Class);                                              \
        return reflected;                                                                                    \
    }                                                                                                        \
    const ::platform::Type& classType() const override                                                       \
    {                                                                                                        \
        return staticType();                                                                                 \
    }                                                                                                        \
                                                                                                             \
private:

/// The same for an interface, followed by the interfaces that it extends.
#define REFLECT_INTERFACE(Name, package, ...)                                                                \
public:                                                                                                      \
    static const ::platform::Type& staticType()                                                              \
    {                                                                                                        \
        static const auto& reflected = ::platform::detail::describe<Name __VA_OPT__(, ) __VA_ARGS__>(        \
            package "::" #Name, ::platform::Type::Kind::Interface);                                          \
        return reflected;                                                                                    \
    }                                                                                                        \
                                                                                                             \
private:
