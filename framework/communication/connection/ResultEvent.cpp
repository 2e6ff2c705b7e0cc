/*
 * Numbers each result as it is created and prints it with quoted requests cut out.
 */
#include "framework/communication/connection/ResultEvent.h"

#include "framework/communication/connection/Redaction.h"
#include "platform/runtime/core/Text.h"

namespace sarvint {
namespace {

// Shared by all events and raised before use, so the first event gets 1.
std::uint32_t lastEventId = 0;

} // namespace

ResultEvent::ResultEvent(CommandId referringCommandId, std::optional<ResultCode> resultCode,
                         std::optional<QString> resultMessage)
    : _referringCommandId(referringCommandId),
      _resultCode(std::move(resultCode)),
      _resultMessage(std::move(resultMessage)),
      _eventId(++lastEventId)
{
}

QString ResultEvent::toString() const
{
    // The code is redacted like the message, because an unknown one quotes the text it was looked
    // up by. A missing message prints as "null".
    return formatText("ResultEvent{_eventId={0},_referringCommandId={1},_resultCode={2},_resultMessage={3}}",
                      _eventId, _referringCommandId, withoutQueries(toText(_resultCode)),
                      withoutQueries(_resultMessage.value_or("null")));
}

} // namespace sarvint
