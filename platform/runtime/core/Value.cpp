#include "platform/runtime/core/Value.h"

#include "platform/runtime/core/Error.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace platform {
namespace {

template<class Integer>
bool fits(double number)
{
    return number == std::trunc(number) && number >= std::numeric_limits<Integer>::min()
           && number <= std::numeric_limits<Integer>::max();
}

QString numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    const double size = std::abs(number);
    const bool plain = size == 0 || (size >= 1e-6 && size < 1e21);
    return QString::number(number + 0.0, plain ? 'f' : 'e', QLocale::FloatingPointShortest);
}

} // namespace

Value::Value(ValueList list) : _content(std::make_shared<const ValueList>(std::move(list))) {}

Value::Value(ValueMap map) : _content(std::make_shared<const ValueMap>(std::move(map))) {}

const Type* Value::type() const
{
    if (isBool())
        return &Type::boolean();
    if (isNumber())
        return fits<std::int32_t>(as<double>()) ? &Type::integer() : &Type::number();
    if (isText())
        return &Type::text();
    if (isList())
        return &Type::list();
    if (isMap())
        return &typeOf<Object>();
    if (isType())
        return &Type::type();
    return isObject() ? &object()->classType() : nullptr;
}

bool Value::is(const Type& type) const
{
    if (isNumber() && type == Type::number())
        return true;
    if (isNumber() && type == Type::unsignedInteger())
        return fits<std::uint32_t>(as<double>());
    return !isNull() && this->type()->isA(type);
}

QString Value::toString() const
{
    if (isBool())
        return as<bool>() ? "true" : "false";
    if (isNumber())
        return numberText(as<double>());
    if (isText())
        return as<QString>();
    if (isList()) {
        QStringList elements;
        for (const Value& element : *std::get<List>(_content))
            elements << element.toString();
        return elements.join(',');
    }
    if (isMap())
        return "[object Object]";
    if (isType())
        return as<const Type*>()->toString();
    return isObject() ? object()->toString() : "null";
}

bool Value::operator==(const Value& other) const
{
    if (isList() && other.isList())
        return *std::get<List>(_content) == *std::get<List>(other._content);
    if (isMap() && other.isMap())
        return *std::get<Map>(_content) == *std::get<Map>(other._content);
    return _content == other._content;
}

std::int64_t Value::wholeNumber() const
{
    const double number = get<double>("a number");
    return std::abs(number) < 0x1p63 ? static_cast<std::int64_t>(number) : 0;
}

void Value::refuse(const char* wanted) const
{
    // The kind only: the content may be a secret.
    throw TypeError("Cannot convert " + (isNull() ? "null" : "a value of type " + type()->name()) + " to "
                    + wanted + ".");
}

} // namespace platform
