/*
 * Reads the XML replies of the message server into the login and message events. A login reply is
 * read leniently, so missing parts leave their fields unset or their lists empty, while a message
 * reply without its list throws. Messages go through readMessage one by one and are kept in the
 * order of the reply.
 */
#include "app/server/ResultEvents.h"

#include "platform/runtime/xml/XmlElement.h"

#include <charconv>

namespace orvane {
namespace {

/// 0, for unknown, unless the text is a whole number.
double toTime(const TextMessage::StoredText& text)
{
    if (!text)
        return 0;
    const QByteArrayView digits = QByteArrayView(*text).trimmed();
    std::int64_t time = 0;
    // Parsing has to reach the end of the text, so "12x" gives 0. An empty text or a number too
    // large for 64 bits leaves time at its initial 0.
    return std::from_chars(digits.begin(), digits.end(), time).ptr == digits.end() ? static_cast<double>(time)
                                                                                   : 0;
}

/// One pass over the children, since this runs for every message of a long list.
TextMessage::Fields readMessage(const XmlElement& element)
{
    struct Slot {
        std::string_view name;
        TextMessage::StoredText* text;
    };
    TextMessage::Fields fields;
    // These three are not stored as text, so they are held here until they are converted below.
    TextMessage::StoredText isUnread, creationTime, updateTime;
    // Maps element names to the places they fill. The pointers lead to locals, so the table is of
    // use only within this call.
    const Slot slots[] = {
        {"id", &fields.messageId},       {"title", &fields.title},       {"content", &fields.content},
        {"sender", &fields.sender},      {"receiver", &fields.receiver}, {"isUnread", &isUnread},
        {"creationTime", &creationTime}, {"updateTime", &updateTime},
    };
    for (const XmlElement& child : element.children()) {
        const auto slot = std::ranges::find(slots, child.name(), &Slot::name);
        // Unknown names are skipped, and of two children with the same name the first one counts.
        if (slot != std::end(slots) && !*slot->text)
            *slot->text = child.utf8Text();
    }
    // Only the exact text "false" makes a message read; if the element is missing or says anything
    // else, it stays unread.
    fields.isRead = isUnread == "false";
    fields.creationTime = toTime(creationTime);
    fields.updateTime = toTime(updateTime);
    return fields;
}

} // namespace

void LoginResultEvent::readFromURLRequestEvent(const XmlElement& reply)
{
    for (const XmlElement& body : reply.children("loginResult")) {
        for (const XmlElement& account : body.children("account"))
            readAccount(account);
        for (const XmlElement& number : body.children("phoneNumbers"))
            _phoneNumbers << number.text();
        for (const XmlElement& id : body.children("deviceIds"))
            _deviceIDs << id.text();
        // Links with the same device id gather in one list, so two entries for one device give it
        // two numbers.
        for (const XmlElement& link : body.children("links"))
            _links[link.childText("deviceId").value_or("")] << link.childText("phoneNumber").value_or("");
    }
}

void LoginResultEvent::readAccount(const XmlElement& account)
{
    for (const auto& [name, field] : {std::pair{"firstname", &_firstName},
                                      {"lastname", &_lastName},
                                      {"street", &_street},
                                      {"zip", &_zip}}) {
        // An element that is present but empty still sets its field, which keeps it apart from a
        // missing one. If a name occurs twice the last one wins, unlike in readMessage.
        for (const XmlElement& element : account.children(name))
            *field = element.text();
    }
}

void TextMessageEvent::readFromURLRequestEvent(const XmlElement& reply)
{
    auto list = reply.child("textMessages");
    if (!list)
        throw XmlError("The reply has no textMessages");
    // One at a time, so that the reply and the messages are never both whole.
    list->takeChildren("textMessage", [this](const XmlElement& element) {
        _messages.push_back(std::make_shared<TextMessage>(readMessage(element)));
    });
}

} // namespace orvane
