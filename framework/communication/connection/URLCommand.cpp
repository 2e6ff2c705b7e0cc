/*
 * Collects a command's variables and sends them under a fresh command number. configure() fills
 * the stored request, and execute() sends a copy of it, so a command can be executed again.
 */
#include "framework/communication/connection/URLCommand.h"

#include "platform/runtime/core/Error.h"
#include "platform/runtime/logging/Logger.h"

namespace sarvint {
namespace {

CommandId lastCommandId = 0;

} // namespace

URLCommand::URLCommand(const Type& eventClass, HttpRequest request)
    : _eventClass(eventClass), _request(std::move(request))
{
}

void URLCommand::configure(const QStringList& keys, const ValueList& values)
{
    // Checked before anything is stored, so a mismatch leaves the command unchanged.
    if (keys.size() != std::ssize(values))
        throw ArgumentError(
            "Length of provided keys and values must be equal! Both arrays must be non-null!");

    for (qsizetype i = 0; i < keys.size(); ++i) {
        // The first value of a key wins, also across several calls.
        if (_keys.contains(keys[i]))
            continue;
        _keys << keys[i];
        // A list becomes one variable per element: key "b" with "x" and "y" gives b=x and b=y. An
        // empty list adds none, yet its key counts as taken.
        for (const Value& element : values[i].isList() ? values[i].as<ValueList>() : ValueList{values[i]})
            _request.variables.emplace_back(keys[i], element.toString());
    }
}

QStringList URLCommand::passwords() const
{
    QStringList values;
    // Goes by the variable's name, in any case and position; an empty value has nothing to redact.
    for (const auto& [name, value] : _request.variables)
        if (name.contains("password", Qt::CaseInsensitive) && !value.isEmpty())
            values << value;
    return values;
}

CommandId URLCommand::execute(const QString& url)
{
    _commandId = ++lastCommandId;
    // Adding to the stored request instead would pile up numbers with each execution.
    HttpRequest request = _request;
    request.url = url;
    // Number, then event class, after all other variables: withoutQueries() relies on this order
    // to find where a quoted query ends.
    request.variables.emplace_back(PARAM_COMMAND_ID, QString::number(_commandId));
    request.variables.emplace_back(PARAM_EVENT_CLASS, _eventClass.name());
    load(request);
    logger().debug("executing url command : {0}", url.section('?', 0, 0));
    return _commandId;
}

} // namespace sarvint
