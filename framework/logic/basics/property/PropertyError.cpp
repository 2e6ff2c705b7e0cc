#include "framework/logic/basics/property/PropertyError.h"

#include "platform/runtime/core/Text.h"

namespace sarvint {

PropertyError::PropertyError(QString type, std::optional<QString> propertyId, const Type* propertyClass,
                             Value mismatchObject, QString message)
    : Error(std::move(message)),
      _type(std::move(type)),
      _propertyId(std::move(propertyId)),
      _propertyClass(propertyClass),
      _mismatchObject(std::move(mismatchObject))
{
}

QString PropertyError::toString() const
{
    return formatText("PropertyError{_mismatchObject={0},_type={1},_propertyId={2},_propertyClass={3}, "
                      "message={4}}",
                      _mismatchObject, _type, Value(_propertyId), _propertyClass, message());
}

} // namespace sarvint
