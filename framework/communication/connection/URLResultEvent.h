#pragma once

#include "framework/communication/connection/ResultEvent.h"

namespace platform {
class Event;
class XmlElement;
} // namespace platform

namespace sarvint {

/// The result of a URLCommand, and the base of the classes that a reply may name:
///
///     <event>
///       <class>qualified::Name</class>
///       <result> <code>ok</code> <message>...</message> <refId>17</refId> </result>
///       ... the body, which that class reads ...
///     </event>
///
/// A derived class needs a REFLECT line, and `registerTypes` before the first reply.
class URLResultEvent : public ResultEvent {
    REFLECT(URLResultEvent, "de.sarvint.logic.communication.connection", ResultEvent)

public:
    static constexpr auto NODE_EVENT = "event";
    static constexpr auto NODE_EVENT_CLASS = "class";
    static constexpr auto NODE_RESULT = "result";
    static constexpr auto NODE_RESULT_CODE = "code";
    static constexpr auto NODE_RESULT_MESSAGE = "message";
    static constexpr auto NODE_RESULT_REFID = "refId";

    using ResultEvent::ResultEvent;

    /// Makes the result of the event that ended a URLCommand, and uses the command's reply up. However bad
    /// the reply is, it gives a result.
    static std::shared_ptr<ResultEvent> readFromURLRequestEvent(const Event& notification);

protected:
    /// Reads the body from the reply's root. An Error turns the result into a plain URLResultEvent.
    virtual void readFromURLRequestEvent(const XmlElement& /*reply*/) {}

private:
    class ReplyReader;
};

} // namespace sarvint
