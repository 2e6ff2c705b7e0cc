#include "platform/runtime/core/Type.h"

#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Object.h"

#include <QHash>

#include <algorithm>

namespace platform {
namespace {

QHash<QString, const Type*>& registry()
{
    static auto& types = *new QHash<QString, const Type*>;
    return types;
}

QString dotted(QString name)
{
    return name.replace("::", ".");
}

struct BuiltInTypes {
    static Type named(const char* name) { return {name, Type::Kind::Class, {&typeOf<Object>()}}; }

    const Type boolean = named("Boolean");
    const Type integer = named("int");
    const Type unsignedInteger = named("uint");
    const Type number = named("Number");
    const Type text = named("String");
    const Type list = named("Array");
    const Type type = named("Class");
};

const BuiltInTypes& builtIn()
{
    static const auto& types = *new BuiltInTypes;
    return types;
}

} // namespace

Type::Type(QString name, Kind kind, std::vector<const Type*> supertypes, Factory factory)
    : _name(std::move(name)), _kind(kind), _supertypes(std::move(supertypes)), _factory(factory)
{
    const Type*& entry = registry()[dotted(_name)];
    if (entry)
        throw ArgumentError("Two types are named " + _name);
    entry = this;
}

const Type* Type::find(const QString& name)
{
    builtIn();
    return registry().value(dotted(name));
}

const Type& Type::byName(const QString& name)
{
    if (const Type* type = find(name))
        return *type;
    throw ReferenceError("Type " + name + " is not defined.");
}

const Type& Type::boolean()
{
    return builtIn().boolean;
}
const Type& Type::integer()
{
    return builtIn().integer;
}
const Type& Type::unsignedInteger()
{
    return builtIn().unsignedInteger;
}
const Type& Type::number()
{
    return builtIn().number;
}
const Type& Type::text()
{
    return builtIn().text;
}
const Type& Type::list()
{
    return builtIn().list;
}
const Type& Type::type()
{
    return builtIn().type;
}

QString Type::simpleName() const
{
    return _name.section("::", -1);
}

const Type* Type::base() const
{
    if (isInterface() || _supertypes.empty())
        return nullptr;
    const auto base = std::ranges::find(_supertypes, Kind::Class, &Type::_kind);
    return base == _supertypes.end() ? &typeOf<Object>() : *base;
}

bool Type::isA(const Type& other) const
{
    if (other == *this || (other == typeOf<Object>() && !isInterface()))
        return true;
    return std::ranges::any_of(_supertypes, [&](const Type* supertype) { return supertype->isA(other); });
}

QString Type::toString() const
{
    return "[class " + simpleName() + "]";
}

std::shared_ptr<Object> Type::createObject() const
{
    return _factory ? _factory() : nullptr;
}

void Type::refuseToCreate() const
{
    throw TypeError("Cannot create the wanted object from " + _name + ".");
}

} // namespace platform
