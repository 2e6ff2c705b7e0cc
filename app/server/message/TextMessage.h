#pragma once

#include "app/Namespace.h"
#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/events/PropertyChangeEvent.h"

#include <optional>
#include <string>

namespace orvane {

/// One message of the account. A field that changes is announced with a PropertyChangeEvent that names it.
class TextMessage : public EventDispatcher {
    REFLECT(TextMessage, "de.tessiform.logic.orvane.message", Object)

public:
    /// A list holds thousands of messages and shows a dozen, so texts stay in the reply's UTF-8 until asked
    /// for.
    using StoredText = std::optional<std::string>;

    struct Fields {
        StoredText messageId;
        StoredText title;
        StoredText content;
        StoredText sender;
        StoredText receiver;
        /// Times are milliseconds since 1970; 0 or less means unknown.
        double creationTime = -1;
        double updateTime = -1;
        bool isRead = false;
    };

    TextMessage() = default;
    explicit TextMessage(Fields fields) : _fields(std::move(fields)) {}

    std::optional<QString> messageId() const { return decode(_fields.messageId); }
    std::optional<QString> title() const { return decode(_fields.title); }
    std::optional<QString> content() const { return decode(_fields.content); }
    std::optional<QString> sender() const { return decode(_fields.sender); }
    std::optional<QString> receiver() const { return decode(_fields.receiver); }
    double creationTime() const { return _fields.creationTime; }
    double updateTime() const { return _fields.updateTime; }
    bool isRead() const { return _fields.isRead; }

    void setMessageId(const std::optional<QString>& id) { change("messageId", _fields.messageId, id); }
    void setTitle(const std::optional<QString>& title) { change("title", _fields.title, title); }
    void setContent(const std::optional<QString>& content) { change("content", _fields.content, content); }
    void setSender(const std::optional<QString>& sender) { change("sender", _fields.sender, sender); }
    void setReceiver(const std::optional<QString>& receiver)
    {
        change("receiver", _fields.receiver, receiver);
    }
    void setCreationTime(double time)
    {
        announce("creationTime", std::exchange(_fields.creationTime, time), time);
    }
    void setUpdateTime(double time) { announce("updateTime", std::exchange(_fields.updateTime, time), time); }
    void setIsRead(bool isRead) { announce("isRead", std::exchange(_fields.isRead, isRead), isRead); }

private:
    static std::optional<QString> decode(const StoredText& text);
    void change(const char* name, StoredText& field, const std::optional<QString>& text);
    void announce(const char* name, const Value& oldValue, const Value& newValue);

    Fields _fields;
};

} // namespace orvane
