#pragma once

#include "framework/communication/push/PushNotification.h"
#include "platform/runtime/events/Event.h"

namespace sarvint {

class PushEvent : public Event {
public:
    static constexpr EventType<PushEvent> TYPE_REGISTRATION{"PUSH_REGISTRATION"};
    static constexpr EventType<PushEvent> TYPE_NOTIFICATION{"PUSH_NOTIFICATION"};

    static constexpr auto KIND_REGISTRATION_SETTING = "PUSH_REGISTRATION_SETTING";
    static constexpr auto KIND_REGISTRATION_CANCELLING = "PUSH_REGISTRATION_CANCELLING";
    static constexpr auto KIND_REGISTRATION_SET = "PUSH_REGISTRATION_SET";
    static constexpr auto KIND_REGISTRATION_CANCELED = "PUSH_REGISTRATION_CANCELED";
    static constexpr auto KIND_REGISTRATION_ERROR = "PUSH_REGISTRATION_ERROR";
    static constexpr auto KIND_NOTIFICATION_RECEIVED = "PUSH_NOTIFICATION_RECEIVED";

    PushEvent(EventType<PushEvent> type, QString kind, std::optional<PushNotification> data = {})
        : Event(type.name), _kind(std::move(kind)), _data(std::move(data))
    {
    }

    const QString& kind() const { return _kind; }
    /// None for a registration event.
    const std::optional<PushNotification>& data() const { return _data; }

private:
    QString _kind;
    std::optional<PushNotification> _data;
};

} // namespace sarvint
