#include "framework/communication/connection/URLResultEvent.h"

#include "framework/communication/connection/Redaction.h"
#include "framework/communication/connection/URLCommand.h"
#include "platform/runtime/logging/Logger.h"
#include "platform/runtime/xml/XmlElement.h"

#include <QRegularExpression>

#include <cmath>

namespace sarvint {
namespace {

QString textOfChild(const XmlElement& parent, const char* name)
{
    return parent.childText(name).value_or("undefined");
}

/// A login reply lists the push token of each of the account's devices.
QString withoutDeviceIds(QString reply)
{
    static const auto& deviceId = *new QRegularExpression(R"((<deviceIds?>)(?:<!\[CDATA\[)?[^<]*)");
    return reply.replace(deviceId, R"(\1***)");
}

/// Drops a fraction and wraps around; 0 for what is no number.
CommandId toCommandId(const QString& text)
{
    const double number = text.toDouble();
    return std::isfinite(number)
               ? static_cast<CommandId>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)))
               : 0;
}

} // namespace

/// Remembers how far it got, because a reply that turns out unreadable still gives what it said until then,
/// unless its markup is broken.
class URLResultEvent::ReplyReader {
public:
    explicit ReplyReader(URLCommand& command) : _command(command) {}

    std::shared_ptr<ResultEvent> read()
    {
        // The parser works in place, so keeping the text costs a copy of it.
        const QByteArray textToLog = _logger.isEnabled(LogLevel::Error) ? _command.data() : QByteArray();
        try {
            return readFrame(_command.takeData());
        } catch (const std::exception& error) {
            // Broken markup spoils the whole reply, though a long one may show it only when its list is read.
            if (dynamic_cast<const XmlSyntaxError*>(&error)) {
                _code = ResultCode::RC_INVALID_MESSAGE_FORMAT;
                _message.reset();
            }
            _logger.error("readFromURLRequestCompleteEvent parsing error {0} for event: {1}", error.what(),
                          withoutDeviceIds(withoutQueries(QString::fromUtf8(textToLog), _passwords)));
            return plainResult(_command.commandId());
        }
    }

private:
    std::shared_ptr<ResultEvent> readFrame(QByteArray text)
    {
        if (!text.contains('<'))
            return plainResult(COMMANDLESS_EVENT);
        const XmlElement reply = XmlElement::parse(std::move(text));
        // A whole parse would have found a fault in what a long reply leaves unread before anything else.
        std::shared_ptr<ResultEvent> result;
        try {
            result = readReply(reply);
        } catch (...) {
            reply.checkUnread();
            throw;
        }
        reply.checkUnread();
        return result;
    }

    std::shared_ptr<ResultEvent> readReply(const XmlElement& reply)
    {
        if (reply.name() != NODE_EVENT)
            return plainResult(COMMANDLESS_EVENT);

        const QString className = textOfChild(reply, NODE_EVENT_CLASS).trimmed();
        const Type* eventClass = Type::find(className);
        if (!eventClass || !eventClass->isA(typeOf<URLResultEvent>())) {
            _message = "invalid / unknown url result event class \"" + className + '"';
            return plainResult(_command.commandId());
        }

        const auto outcome = reply.child(NODE_RESULT);
        if (!outcome)
            throw XmlError("The reply has no result");
        _code = ResultCode::getObjectByCode(textOfChild(*outcome, NODE_RESULT_CODE).trimmed());
        _message = withoutPasswords(textOfChild(*outcome, NODE_RESULT_MESSAGE), _passwords);

        const auto result = eventClass->create<URLResultEvent>();
        result->_referringCommandId = readReferringCommandId(*outcome);
        result->_resultCode = _code;
        result->_resultMessage = _message;
        result->readFromURLRequestEvent(reply);
        return result;
    }

    CommandId readReferringCommandId(const XmlElement& outcome) const
    {
        const QString text = textOfChild(outcome, NODE_RESULT_REFID);
        const CommandId id = toCommandId(text);
        if (id == COMMANDLESS_EVENT)
            _logger.error("readFromURLRequestCompleteEvent invalid referring command id \"{0}\"",
                          withoutQueries(text, _passwords));
        return id;
    }

    std::shared_ptr<ResultEvent> plainResult(CommandId referringCommandId) const
    {
        return std::make_shared<URLResultEvent>(referringCommandId, _code, _message);
    }

    const Logger _logger{typeOf<URLResultEvent>()};
    URLCommand& _command;
    const QStringList _passwords = _command.passwords();
    ResultCode _code = ResultCode::RC_INVALID_MESSAGE_FORMAT;
    std::optional<QString> _message;
};

std::shared_ptr<ResultEvent> URLResultEvent::readFromURLRequestEvent(const Event& notification)
{
    URLCommand& command = URLCommand::of(notification);
    const auto* failure = dynamic_cast<const HttpErrorEvent*>(&notification);
    if (!failure)
        return ReplyReader(command).read();

    const auto code =
        failure->is(HttpErrorEvent::SECURITY_ERROR) ? ResultCode::RC_SECURITY_ERROR : ResultCode::RC_IO_ERROR;
    return std::make_shared<URLResultEvent>(command.commandId(), code,
                                            withoutQueries(failure->text(), command.passwords()));
}

} // namespace sarvint
