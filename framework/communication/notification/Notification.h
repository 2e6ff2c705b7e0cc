#pragma once

#include "framework/Namespace.h"

#include <QString>

#include <optional>

namespace sarvint {

class Notification {
public:
    using Text = std::optional<QString>;

    Notification(Text messageId, Text contentTitle, Text contentMessage)
        : _messageId(std::move(messageId)),
          _contentTitle(std::move(contentTitle)),
          _contentMessage(std::move(contentMessage))
    {
    }

    const Text& messageId() const { return _messageId; }
    const Text& contentTitle() const { return _contentTitle; }
    const Text& contentMessage() const { return _contentMessage; }

private:
    Text _messageId;
    Text _contentTitle;
    Text _contentMessage;
};

} // namespace sarvint
