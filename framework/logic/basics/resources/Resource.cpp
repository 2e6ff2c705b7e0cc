/*
 * Gives the resource types their shared pieces: a reflected type, a cast to the common base class
 * and an event's text.
 */
#include "framework/logic/basics/resources/Resource.h"

#include "framework/logic/basics/resources/AbstractUniqueResource.h"

namespace sarvint {

const Type& GUIItemResource::staticType()
{
    static const auto& type = *new Type("de.sarvint.logic.basics.resources::GUIItemResource",
                                        Type::Kind::Interface, {&typeOf<UniqueResource>()});
    return type;
}

AbstractUniqueResource& GUIItemResource::asResource()
{
    // The reference form throws std::bad_cast if the object is of another class.
    return dynamic_cast<AbstractUniqueResource&>(*this);
}

QString ResourceEvent::toString() const
{
    return Event::toString() + formatText("{_resource={0},{1}}", _resource, changeText());
}

} // namespace sarvint
