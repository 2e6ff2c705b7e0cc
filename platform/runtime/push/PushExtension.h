#pragma once

#include "platform/runtime/events/EventDispatcher.h"

namespace platform {

class PushExtensionEvent : public Event {
public:
    static constexpr EventType<PushExtensionEvent> REGISTERING{"registering"};
    static constexpr EventType<PushExtensionEvent> REGISTER_SUCCESS{"registerSuccess"};
    static constexpr EventType<PushExtensionEvent> UNREGISTERED{"unregistered"};
    static constexpr EventType<PushExtensionEvent> NOTIFICATION{"notification"};
    /// In place of NOTIFICATION while the application is active.
    static constexpr EventType<PushExtensionEvent> FOREGROUND_NOTIFICATION{"foregroundNotification"};
    static constexpr EventType<PushExtensionEvent> ERROR{"error"};

    PushExtensionEvent(EventType<PushExtensionEvent> type, QString data)
        : Event(type.name), _data(std::move(data))
    {
    }

    /// The JSON payload of a notification, unchecked; otherwise a text for the log.
    const QString& data() const { return _data; }

private:
    QString _data;
};

/// The device's link to its push service; a Service. A registration outlasts the process.
class PushExtension : public EventDispatcher {
public:
    /// Comes first, and may raise.
    virtual void initialize() = 0;
    virtual bool isSupported() const = 0;
    virtual QString version() const = 0;

    /// Answered by REGISTER_SUCCESS or ERROR.
    virtual void registerDevice(const QString& senderId) = 0;
    /// Answered by UNREGISTERED or ERROR.
    virtual void unregister() = 0;
    /// Empty while the device is not registered.
    virtual QString deviceToken() const = 0;
};

} // namespace platform
