#pragma once

#include "framework/communication/push/PushEvent.h"
#include "platform/runtime/push/PushExtension.h"
#include "platform/runtime/time/Clock.h"

#include <deque>

namespace sarvint {

/// Registers the device for push and turns what arrives into PushEvents. Each registration or unregistration
/// that it starts ends with an event within REGISTRATION_TIMEOUT; failures are logged, never raised.
class PushService : public EventDispatcher {
    REFLECT(PushService, "de.sarvint.logic.communication.push", EventDispatcher)

public:
    static constexpr Milliseconds REGISTRATION_TIMEOUT = 10s;

    static constexpr auto NOTIFICATION_MESSAGE_ID = "messageId";
    static constexpr auto NOTIFICATION_CONTENT_TITLE = "contentTitle";
    static constexpr auto NOTIFICATION_CONTENT_TEXT = "contentText";
    static constexpr auto NOTIFICATION_TICKER_TEXT = "tickerText";

    static PushService& instance();

    /// May be repeated after a failure.
    void init();
    /// True when a registration is pending afterwards.
    bool registerDevice();
    /// True when an unregistration is pending afterwards. While the process ends it does nothing, so that the
    /// device is still linked at the next start.
    bool unregister();

    bool isRegistered() const { return !deviceToken().isEmpty(); }
    /// Empty while the device is not registered.
    QString deviceToken() const;

    /// Whether the last twenty notifications are kept. Switching it off drops them.
    bool saveNotifications() const { return _notifications.has_value(); }
    void setSaveNotifications(bool save);
    /// Oldest first; none while they are not kept.
    const std::optional<std::deque<PushNotification>>& notifications() const { return _notifications; }
    std::size_t notificationCount() const { return _notifications ? _notifications->size() : 0; }
    void clearNotifications();
    std::optional<PushNotification> getLastNotification() const;
    std::optional<PushNotification> popLastNotification();

    bool reportRegistrationResultAsNotification() const { return _reportResults; }
    void setReportRegistrationResultAsNotification(bool report) { _reportResults = report; }
    /// Only while the application is active.
    bool soundOnNewNotification() const { return _sound; }
    void setSoundOnNewNotification(bool sound) { _sound = sound; }

private:
    enum class State { Uninitialized, Idle, Registering, Unregistering };
    struct Outcome;

    PushService();

    bool attempt(const char* operation, const std::function<void()>& action);
    void listenTo(PushExtension& extension);
    void internalRegister();
    void internalUnregister();
    void awaitAnswer(State step, const Outcome& timeout);
    void conclude(const Outcome& outcome, const QString& detail);
    void onNotification(const PushExtensionEvent& event);
    void report(const char* titleKey, const char* textKey);
    void reportUnsupported();
    void dispatchPushNotification(PushNotification notification);

    const QString _senderId;
    State _state = State::Uninitialized;
    Timer _timeout;
    bool _reportResults = false;
    bool _sound = false;
    std::optional<std::deque<PushNotification>> _notifications;
};

} // namespace sarvint
