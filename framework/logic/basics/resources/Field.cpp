#include "framework/logic/basics/resources/Field.h"

#include "framework/logic/basics/resources/AbstractUniqueResource.h"

namespace sarvint {

FieldBase::FieldBase(AbstractUniqueResource* owner, const char* name, const Type* type, Value initial,
                     bool secret, Rules rules)
    : _owner(owner),
      _name(name),
      _rules(std::move(rules)),
      _property(std::make_shared<Property>(name, type, std::move(initial), owner))
{
    _property->setSecret(secret);
    owner->_fields.push_back(this);
}

QString FieldBase::toString() const
{
    return toText(_property);
}

bool FieldBase::change(const Value& value)
{
    return _owner->changePropertyValue(*_property, value);
}

void FieldBase::setByName(const Value& value)
{
    if (_rules.readOnly)
        throw PropertyError(PropertyError::READ_ONLY, _name, _property->type(), _property->shown(value));
    if (_rules.setter)
        _rules.setter(value);
    else
        change(value);
}

} // namespace sarvint
