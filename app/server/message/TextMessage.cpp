#include "app/server/message/TextMessage.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace orvane {

namespace {

using Length = std::uint32_t;

Length checkedLength(std::size_t size)
{
    if (size > std::numeric_limits<Length>::max())
        throw std::length_error("The texts of a message are longer than 4 GiB");
    return static_cast<Length>(size);
}

} // namespace

TextMessage::TextMessage(Fields fields)
    : _creationTime(fields.creationTime), _updateTime(fields.updateTime), _isRead(fields.isRead)
{
    const StoredText* texts[TextCount] = {&fields.messageId, &fields.title, &fields.content, &fields.sender,
                                          &fields.receiver};
    std::size_t size = 0;
    for (const StoredText* text : texts)
        size += *text ? (*text)->size() : 0;
    _texts = std::make_unique_for_overwrite<char[]>(checkedLength(size));
    Length end = 0;
    for (int which = 0; which < TextCount; ++which) {
        if (const StoredText& text = *texts[which]) {
            std::ranges::copy(*text, _texts.get() + end);
            end += static_cast<Length>(text->size());
            _absent &= ~(1 << which);
        }
        _ends[which] = end;
    }
}

std::optional<QString> TextMessage::text(Text which) const
{
    if (_absent & (1 << which))
        return std::nullopt;
    const Length begin = which == 0 ? 0 : _ends[which - 1];
    return QString::fromUtf8(_texts.get() + begin, _ends[which] - begin);
}

void TextMessage::store(Text which, const StoredText& text)
{
    const Length begin = which == 0 ? 0 : _ends[which - 1];
    const Length oldEnd = _ends[which];
    const std::string_view newText = text ? std::string_view(*text) : std::string_view();
    const Length size = checkedLength(std::size_t(_ends.back()) - (oldEnd - begin) + newText.size());
    auto texts = std::make_unique_for_overwrite<char[]>(size);
    char* next = std::copy_n(_texts.get(), begin, texts.get());
    next = std::ranges::copy(newText, next).out;
    std::copy(_texts.get() + oldEnd, _texts.get() + _ends.back(), next);
    _texts = std::move(texts);
    for (int later = which; later < TextCount; ++later)
        _ends[later] = _ends[later] - oldEnd + begin + static_cast<Length>(newText.size());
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
