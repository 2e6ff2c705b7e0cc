#pragma once

#include "platform/runtime/core/Type.h"

#include <QString>

#include <memory>

namespace platform {

class Logger;

/// The root of the classes that have an identity: they are not copied, normally live in a `shared_ptr`, know
/// their type, and can be pointed at weakly.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    static const Type& staticType();
    /// The type of the nearest class that has a REFLECT line.
    virtual const Type& classType() const { return staticType(); }

    /// "[object Name]"
    virtual QString toString() const;

    /// Keeps the object from being freed while the result is held: take it before calling code that may
    /// drop the last owner. Empty while no `shared_ptr` owns the object.
    [[nodiscard]] std::shared_ptr<const Object> keepAlive() const { return weak_from_this().lock(); }

protected:
    /// The logger named after the object's class.
    Logger logger() const;

private:
    friend class WeakBase;

    mutable std::shared_ptr<void> _existence;
};

/// The owning pointer of an object that a `shared_ptr` owns; null for null. Raises in a constructor.
template<class T>
std::shared_ptr<T> shared(T* object)
{
    if (!object)
        return nullptr;
    return {dynamic_cast<const Object&>(*object).shared_from_this(), object};
}

class WeakBase {
protected:
    WeakBase() = default;
    explicit WeakBase(const Object* object);

    bool isAlive() const;

private:
    const Object* _object = nullptr;
    std::weak_ptr<void> _existence;
};

/// A pointer that turns null when its object's last owner lets go. Unlike `std::weak_ptr` it can be made
/// inside the object's constructor, and to an object that is a member or a singleton. T is an Object, or an
/// interface that an Object implements.
template<class T>
class Weak : WeakBase {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : WeakBase(dynamic_cast<const Object*>(object)), _pointer(object) {}
    template<class Derived>
    Weak(const std::shared_ptr<Derived>& object) : Weak(object.get())
    {
    }

    T* get() const { return isAlive() ? _pointer : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return isAlive(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _pointer = nullptr;
};

} // namespace platform
