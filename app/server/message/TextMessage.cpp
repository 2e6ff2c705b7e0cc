#include "app/server/message/TextMessage.h"

namespace orvane {

std::optional<QString> TextMessage::decode(const StoredText& text)
{
    return text ? std::optional(QString::fromStdString(*text)) : std::nullopt;
}

void TextMessage::change(const char* name, StoredText& field, const std::optional<QString>& text)
{
    const StoredText old = std::exchange(field, text ? StoredText(text->toStdString()) : std::nullopt);
    announce(name, decode(old), text);
}

void TextMessage::announce(const char* name, const Value& oldValue, const Value& newValue)
{
    if (oldValue != newValue && hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(PropertyChangeEvent(name, oldValue, newValue, this));
}

} // namespace orvane
