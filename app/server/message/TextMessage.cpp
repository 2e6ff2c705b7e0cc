#include "app/server/message/TextMessage.h"

#include <limits>
#include <stdexcept>

namespace orvane {

TextMessage::TextMessage(Fields fields)
    : _creationTime(fields.creationTime), _updateTime(fields.updateTime), _isRead(fields.isRead)
{
    const StoredText* texts[TextCount] = {&fields.messageId, &fields.title, &fields.content, &fields.sender,
                                          &fields.receiver};
    std::size_t size = 0;
    for (const StoredText* text : texts)
        size += *text ? (*text)->size() : 0;
    _texts.reserve(size);
    for (int which = 0; which < TextCount; ++which)
        store(Text(which), *texts[which]);
}

std::optional<QString> TextMessage::text(Text which) const
{
    if (_absent & (1 << which))
        return std::nullopt;
    const std::uint32_t begin = which == 0 ? 0 : _ends[which - 1];
    return QString::fromUtf8(_texts.data() + begin, _ends[which] - begin);
}

void TextMessage::store(Text which, const StoredText& text)
{
    const std::size_t begin = which == 0 ? 0 : _ends[which - 1];
    const std::size_t oldSize = _ends[which] - begin;
    const std::size_t newSize = text ? text->size() : 0;
    if (_texts.size() - oldSize + newSize > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("The texts of a message are longer than 4 GiB");
    _texts.replace(begin, oldSize, text ? std::string_view(*text) : std::string_view());
    for (int later = which; later < TextCount; ++later)
        _ends[later] = static_cast<std::uint32_t>(_ends[later] - oldSize + newSize);
    if (text)
        _absent &= ~(1 << which);
    else
        _absent |= 1 << which;
}

void TextMessage::change(const char* name, Text which, const std::optional<QString>& text)
{
    const std::optional<QString> old = this->text(which);
    store(which, text ? StoredText(text->toStdString()) : std::nullopt);
    announce(name, old, text);
}

void TextMessage::announce(const char* name, const Value& oldValue, const Value& newValue)
{
    if (oldValue != newValue && hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(PropertyChangeEvent(name, oldValue, newValue, this));
}

} // namespace orvane
