#pragma once

#include "framework/communication/notification/Notification.h"

namespace sarvint {

class PushNotification : public Notification {
public:
    PushNotification(Text messageId, Text contentTitle, Text contentMessage, Text tickerMessage)
        : Notification(std::move(messageId), std::move(contentTitle), std::move(contentMessage)),
          _tickerMessage(std::move(tickerMessage))
    {
    }

    const Text& tickerMessage() const { return _tickerMessage; }

private:
    Text _tickerMessage;
};

} // namespace sarvint
