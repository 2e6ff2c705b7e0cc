#include "platform/runtime/json/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

Value toValue(const QJsonValue& json)
{
    switch (json.type()) {
    case QJsonValue::Bool: return json.toBool();
    case QJsonValue::Double: return json.toDouble();
    case QJsonValue::String: return json.toString();
    case QJsonValue::Array: {
        ValueList list;
        for (const auto& element : json.toArray())
            list.push_back(toValue(element));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject object = json.toObject();
        ValueMap map;
        for (auto member = object.begin(); member != object.end(); ++member)
            map.emplace(member.key(), toValue(member.value()));
        return map;
    }
    default: return {};
    }
}

} // namespace

Value parseJson(const QString& text)
{
    // Qt takes only an array or an object as a document, so the value is read as an array's one element.
    QJsonParseError result;
    const QJsonArray values = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &result).array();
    if (result.error != QJsonParseError::NoError)
        throw JsonError("Invalid JSON: " + result.errorString());
    if (values.size() != 1)
        throw JsonError("Invalid JSON: one value expected");
    return toValue(values.first());
}

} // namespace platform
