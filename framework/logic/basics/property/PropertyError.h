#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Value.h"

namespace sarvint {

class PropertyError : public Error {
public:
    static constexpr auto TYPE_MISMATCH = "TYPE_MISMATCH";
    static constexpr auto READ_ONLY = "READ_ONLY";
    static constexpr auto UNKNOWN_PROPERTY = "UNKNOWN_PROPERTY";
    static constexpr auto UNCOMPARABLE_PROPERTY = "UNCOMPARABLE_PROPERTY";

    explicit PropertyError(QString type, std::optional<QString> propertyId = {},
                           const Type* propertyClass = nullptr, Value mismatchObject = {},
                           QString message = {});

    const QString& type() const { return _type; }
    const std::optional<QString>& propertyId() const { return _propertyId; }
    const Type* propertyClass() const { return _propertyClass; }
    const Value& mismatchObject() const { return _mismatchObject; }

    QString toString() const override;

private:
    QString _type;
    std::optional<QString> _propertyId;
    const Type* _propertyClass;
    Value _mismatchObject;
};

} // namespace sarvint
