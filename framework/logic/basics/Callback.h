#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Value.h"

#include <functional>
#include <utility>

namespace sarvint {

/// A function with its receiver and its arguments, to be run later.
///
///     Callback(&ListView::open, this)
///     Callback([](int a, int b) { return a + b; }, ValueList{1, 2})
///
/// Arguments travel as one Value: a list is the argument list, null is no argument, and anything else is the
/// only one. The wrong number raises an ArgumentError, a wrong kind a TypeError.
class Callback {
public:
    template<class Function>
    requires requires(Function function) { std::function{function}; }
    explicit Callback(Function function, Value arguments = {})
        : _call(unpacking(std::function{std::move(function)})), _arguments(std::move(arguments))
    {
    }

    /// The receiver is held weakly: once it is gone, running does nothing and gives null.
    template<class Method, class Owner, std::derived_from<Owner> Receiver>
    Callback(Method Owner::*method, Receiver* receiver, Value arguments = {})
        : _call(unpacking(bound(method, receiver))),
          _receiver(&dynamic_cast<const Object&>(*receiver)),
          _arguments(std::move(arguments))
    {
    }

    Value execute() const { return execute2(_arguments); }
    /// Runs with these arguments in place of the stored ones.
    Value execute2(const Value& arguments) const;

private:
    using Call = std::function<Value(const ValueList&)>;

    template<class Result, class Owner, class... Parameters>
    static std::function<Result(Parameters...)> bound(Result (Owner::*method)(Parameters...), auto* receiver)
    {
        return std::bind_front(method, receiver);
    }
    template<class Result, class Owner, class... Parameters>
    static std::function<Result(Parameters...)> bound(Result (Owner::*method)(Parameters...) const,
                                                      auto* receiver)
    {
        return std::bind_front(method, receiver);
    }

    template<class Result, class... Parameters>
    static Call unpacking(std::function<Result(Parameters...)> function)
    {
        return [function = std::move(function)](const ValueList& arguments) {
            requireCount(arguments, sizeof...(Parameters));
            return call(function, arguments, std::index_sequence_for<Parameters...>());
        };
    }

    template<class Result, class... Parameters, std::size_t... Index>
    static Value call(const std::function<Result(Parameters...)>& function, const ValueList& arguments,
                      std::index_sequence<Index...>)
    {
        if constexpr (std::is_void_v<Result>) {
            function(arguments[Index].template as<std::decay_t<Parameters>>()...);
            return {};
        } else {
            return function(arguments[Index].template as<std::decay_t<Parameters>>()...);
        }
    }

    static void requireCount(const ValueList& arguments, std::size_t count);

    Call _call;
    std::optional<Weak<const Object>> _receiver;
    Value _arguments;
};

} // namespace sarvint
