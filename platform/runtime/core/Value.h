#pragma once

#include "platform/runtime/core/Object.h"

#include <QString>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<QString, Value>;

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

/// An enumeration whose values stand in a Value as words. It lists them, in order, in a function beside it:
///
///     enum class FontWeight { Normal, Bold };
///     constexpr auto wordsOf(FontWeight) { return std::array{"normal", "bold"}; }
template<class T>
concept WordEnum = std::is_enum_v<T> && requires(T value)
{
    wordsOf(value);
};

namespace detail {
template<class T, template<class...> class Template>
constexpr bool isInstance = false;
template<template<class...> class Template, class... Arguments>
constexpr bool isInstance<Template<Arguments...>, Template> = true;
} // namespace detail

/// What really is dynamic: the content of a property, a style, a configuration or a stored field.
///
/// There is one kind of number. A whole one within range counts as "int", "uint" and "Number" alike. Lists
/// and maps are immutable and compare by content, objects by identity. Reading the wrong kind raises a
/// TypeError.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}
    template<std::same_as<bool> Bool> // so that no pointer turns into a flag
    Value(Bool flag) : _content(flag)
    {
    }
    template<class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : _content(static_cast<double>(number))
    {
    }
    template<WordEnum Enum>
    Value(Enum word) : Value(wordsOf(word)[static_cast<std::size_t>(word)])
    {
    }
    Value(QString text) : _content(std::move(text)) {}
    Value(const char* text) : Value(QString(text)) {}
    Value(ValueList list);
    Value(ValueMap map);
    Value(const Type& type) : _content(&type) {}
    template<class T>
    Value(const std::shared_ptr<T>& object)
    {
        if (auto root =
                std::dynamic_pointer_cast<Object>(std::const_pointer_cast<std::remove_const_t<T>>(object)))
            _content = std::move(root);
    }
    template<class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value())
    {
    }

    bool isNull() const { return holds<std::monostate>(); }
    bool isBool() const { return holds<bool>(); }
    bool isNumber() const { return holds<double>(); }
    bool isText() const { return holds<QString>(); }
    bool isList() const { return holds<List>(); }
    bool isMap() const { return holds<Map>(); }
    bool isType() const { return holds<const Type*>(); }
    bool isObject() const { return holds<std::shared_ptr<Object>>(); }

    /// Null for the null value. A whole number within the signed range is an "int", a map an "Object".
    const Type* type() const;
    /// Whether the value is an instance of the type. Null is an instance of none.
    bool is(const Type& type) const;

    /// The content as a bool, a number (cut toward zero for an integer type), a QString, a WordEnum, a
    /// ValueList, a ValueMap, a `const Type*`, a `shared_ptr` or an `optional`; only the last two take null.
    template<class T>
    T as() const;
    /// As `as`, but null gives the fallback.
    template<class T>
    T valueOr(T fallback) const
    {
        return isNull() ? fallback : as<T>();
    }
    /// The object when it is a T, else null. Never raises.
    template<class T = Object>
    std::shared_ptr<T> object() const
    {
        const auto* object = std::get_if<std::shared_ptr<Object>>(&_content);
        return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
    }

    /// "null", "true", "12", "0.5", the text itself, a list's elements joined by commas, an object's own
    /// form.
    QString toString() const;

    bool operator==(const Value& other) const;

private:
    using List = std::shared_ptr<const ValueList>;
    using Map = std::shared_ptr<const ValueMap>;

    template<class T>
    bool holds() const
    {
        return std::holds_alternative<T>(_content);
    }
    template<class T>
    const T& get(const char* wanted) const
    {
        if (!holds<T>())
            refuse(wanted);
        return std::get<T>(_content);
    }
    std::int64_t wholeNumber() const;
    [[noreturn]] void refuse(const char* wanted) const;

    std::variant<std::monostate, bool, double, QString, List, Map, const Type*, std::shared_ptr<Object>>
        _content;
};

template<class T>
T Value::as() const
{
    if constexpr (std::same_as<T, Value>) {
        return *this;
    } else if constexpr (std::same_as<T, bool>) {
        return get<bool>("a flag");
    } else if constexpr (std::integral<T>) {
        return static_cast<T>(wholeNumber());
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(get<double>("a number"));
    } else if constexpr (std::same_as<T, QString>) {
        return get<QString>("a text");
    } else if constexpr (WordEnum<T>) {
        const auto words = wordsOf(T{});
        const auto word = std::find(words.begin(), words.end(), get<QString>("a word"));
        if (word == words.end())
            refuse("one of the known words");
        return static_cast<T>(word - words.begin());
    } else if constexpr (std::same_as<T, ValueList>) {
        return *get<List>("a list");
    } else if constexpr (std::same_as<T, ValueMap>) {
        return *get<Map>("a map");
    } else if constexpr (std::same_as<T, const Type*>) {
        return get<const Type*>("a type");
    } else if constexpr (detail::isInstance<T, std::optional>) {
        return isNull() ? T() : T(as<typename T::value_type>());
    } else {
        static_assert(detail::isInstance<T, std::shared_ptr>, "a Value cannot hold this type");
        auto result = object<typename T::element_type>();
        if (!result && !isNull())
            refuse("the wanted class");
        return result;
    }
}

} // namespace platform
