#pragma once

#include "app/Namespace.h"
#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/events/PropertyChangeEvent.h"

#include <array>
#include <cstdint>
#include <memory>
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
    explicit TextMessage(Fields fields);

    std::optional<QString> messageId() const { return text(MessageId); }
    std::optional<QString> title() const { return text(Title); }
    std::optional<QString> content() const { return text(Content); }
    std::optional<QString> sender() const { return text(Sender); }
    std::optional<QString> receiver() const { return text(Receiver); }
    double creationTime() const { return _creationTime; }
    double updateTime() const { return _updateTime; }
    bool isRead() const { return _isRead; }

    void setMessageId(const std::optional<QString>& id) { change("messageId", MessageId, id); }
    void setTitle(const std::optional<QString>& title) { change("title", Title, title); }
    void setContent(const std::optional<QString>& content) { change("content", Content, content); }
    void setSender(const std::optional<QString>& sender) { change("sender", Sender, sender); }
    void setReceiver(const std::optional<QString>& receiver) { change("receiver", Receiver, receiver); }
    void setCreationTime(double time) { announce("creationTime", std::exchange(_creationTime, time), time); }
    void setUpdateTime(double time) { announce("updateTime", std::exchange(_updateTime, time), time); }
    void setIsRead(bool isRead) { announce("isRead", std::exchange(_isRead, isRead), isRead); }

private:
    enum Text : std::uint8_t { MessageId, Title, Content, Sender, Receiver, TextCount };

    std::optional<QString> text(Text which) const;
    void store(Text which, const StoredText& text);
    void change(const char* name, Text which, const std::optional<QString>& text);
    void announce(const char* name, const Value& oldValue, const Value& newValue);

    // A list holds thousands of messages, so their five texts share one heap block instead of five, and no
    // string keeps a size and a capacity beside it. Text i ends at _ends[i] and begins where text i - 1 ends.
    std::unique_ptr<char[]> _texts;
    double _creationTime = -1;
    double _updateTime = -1;
    std::array<std::uint32_t, TextCount> _ends{};
    /// One bit for each text that is absent, which an empty one is not.
    std::uint8_t _absent = (1 << TextCount) - 1;
    bool _isRead = false;
};

} // namespace orvane
