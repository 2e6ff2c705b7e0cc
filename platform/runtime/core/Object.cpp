#include "platform/runtime/core/Object.h"

#include "platform/runtime/logging/Logger.h"

namespace platform {

const Type& Object::staticType()
{
    static const auto& type = detail::describe<Object>("Object", Type::Kind::Class);
    return type;
}

QString Object::toString() const
{
    return "[object " + classType().simpleName() + "]";
}

Logger Object::logger() const
{
    return Logger(classType());
}

WeakBase::WeakBase(const Object* object) : _object(object)
{
    if (!object)
        return;
    if (!object->_existence)
        object->_existence = std::make_shared<char>();
    _existence = object->_existence;
}

bool WeakBase::isAlive() const
{
    if (_existence.expired())
        return false;
    // The token goes with the root class, last of all. An object that had owners and has none is already
    // running its destructors.
    const auto owners = _object->weak_from_this();
    const std::weak_ptr<const Object> none;
    const bool everOwned = owners.owner_before(none) || none.owner_before(owners);
    return !everOwned || !owners.expired();
}

} // namespace platform
