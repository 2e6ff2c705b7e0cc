#include "framework/communication/push/PushService.h"

#include "BuildSettings.h"
#include "framework/communication/push/LocalizationKeys.h"
#include "framework/communication/push/ResourceAccess.h"
#include "framework/configuration/localization/LocalizationManager.h"
#include "framework/logic/system/SystemResources.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/core/Service.h"
#include "platform/runtime/json/Json.h"
#include "platform/runtime/logging/Logger.h"
#include "platform/runtime/sound/SoundPlayer.h"

namespace sarvint {
namespace {

using Keys = push::LocalizationKeys;

constexpr std::size_t MAX_KEPT_NOTIFICATIONS = 20;

PushNotification notificationOf(const Value& payload)
{
    if (payload.isNull())
        throw TypeError("The payload is null");
    const auto fields = payload.isMap() ? payload.as<ValueMap>() : ValueMap();
    const auto text = [&](const char* key) -> Notification::Text {
        const auto field = fields.find(key);
        if (field == fields.end())
            return "INVALID";
        return field->second.isNull() ? Notification::Text() : field->second.toString();
    };
    return {text(PushService::NOTIFICATION_MESSAGE_ID), text(PushService::NOTIFICATION_CONTENT_TITLE),
            text(PushService::NOTIFICATION_CONTENT_TEXT), text(PushService::NOTIFICATION_TICKER_TEXT)};
}

} // namespace

/// One of the ways in which a pending step ends.
struct PushService::Outcome {
    const char* logLine;
    const char* kind;
    const char* titleKey;
    const char* textKey;

    static const Outcome REGISTERED, UNREGISTERED, FAILED, REGISTRATION_TIMED_OUT, UNREGISTRATION_TIMED_OUT;
};

constexpr PushService::Outcome PushService::Outcome::REGISTERED{
    "PushService.onRegisterSuccess: {0}", PushEvent::KIND_REGISTRATION_SET, Keys::LOC_PUSH_REGISTRATION_INFO,
    Keys::LOC_PUSH_REGISTRATION_SUCCESS};
constexpr PushService::Outcome PushService::Outcome::UNREGISTERED{
    "PushService.onUnregisterSuccess: {0}", PushEvent::KIND_REGISTRATION_CANCELED,
    Keys::LOC_PUSH_REGISTRATION_INFO, Keys::LOC_PUSH_DEREGISTRATION_SUCCESS};
constexpr PushService::Outcome PushService::Outcome::FAILED{
    "PushService.onError: {0}", PushEvent::KIND_REGISTRATION_ERROR, Keys::LOC_PUSH_REGISTRATION_ERROR,
    Keys::LOC_PUSH_REGISTRATION_FAILED};
constexpr PushService::Outcome PushService::Outcome::REGISTRATION_TIMED_OUT{
    "PushService.onRegistrationTimeout: no response after {0} millis", PushEvent::KIND_REGISTRATION_ERROR,
    Keys::LOC_PUSH_REGISTRATION_ERROR, Keys::LOC_PUSH_REGISTRATION_TIMEOUT};
constexpr PushService::Outcome PushService::Outcome::UNREGISTRATION_TIMED_OUT{
    "PushService.onUnregistrationTimeout: no response after {0} millis", PushEvent::KIND_REGISTRATION_ERROR,
    Keys::LOC_PUSH_DEREGISTRATION_ERROR, Keys::LOC_PUSH_DEREGISTRATION_TIMEOUT};

PushService& PushService::instance()
{
    static auto& service = *new PushService;
    return service;
}

PushService::PushService()
    : _senderId(SystemResources::DevInfo().isIOSDevice() ? "GCM Sender ID" : settings::PUSH_SENDER_ID)
{
}

void PushService::init()
{
    if (_state != State::Uninitialized)
        return;
    attempt("init", [this] {
        auto* extension = Service<PushExtension>::find();
        if (extension)
            extension->initialize();
        if (!extension || !extension->isSupported())
            return logger().warn("PushService.init: push notifications NOT supported");
        logger().debug("PushService.init: push notifications are supported; version={0}",
                       extension->version());
        listenTo(*extension);
        _state = State::Idle;
    });
    if (_state == State::Uninitialized)
        reportUnsupported();
}

bool PushService::registerDevice()
{
    return attempt("register", [this] { internalRegister(); }) && _state == State::Registering;
}

bool PushService::unregister()
{
    if (Runtime::instance().exitStatus())
        return false;
    return attempt("unregister", [this] { internalUnregister(); }) && _state == State::Unregistering;
}

QString PushService::deviceToken() const
{
    const auto* extension = Service<PushExtension>::find();
    return extension ? extension->deviceToken() : QString();
}

void PushService::setSaveNotifications(bool save)
{
    if (!save)
        _notifications.reset();
    else if (!_notifications)
        _notifications.emplace();
}

void PushService::clearNotifications()
{
    if (_notifications)
        _notifications->clear();
}

std::optional<PushNotification> PushService::getLastNotification() const
{
    return notificationCount() > 0 ? std::optional(_notifications->back()) : std::nullopt;
}

std::optional<PushNotification> PushService::popLastNotification()
{
    auto last = getLastNotification();
    if (last)
        _notifications->pop_back();
    return last;
}

bool PushService::attempt(const char* operation, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (...) {
        const auto error = ErrorDescription::ofCurrentException();
        logger().error("PushService.{0} Error: {1}; {2}", operation, error.message, error.stackTrace);
        return false;
    }
}

void PushService::listenTo(PushExtension& extension)
{
    using Notice = PushExtensionEvent;
    extension.addEventListener(Notice::REGISTERING, this, [this](Notice& event) {
        logger().error("PushService.onRegistering: {0}", event.data());
    });
    for (const auto& [type, outcome] : {std::pair{Notice::REGISTER_SUCCESS, Outcome::REGISTERED},
                                        {Notice::UNREGISTERED, Outcome::UNREGISTERED},
                                        {Notice::ERROR, Outcome::FAILED}})
        extension.addEventListener(type, this,
                                   [this, outcome](Notice& event) { conclude(outcome, event.data()); });
    for (const auto type : {Notice::NOTIFICATION, Notice::FOREGROUND_NOTIFICATION})
        extension.addEventListener(type, this, &PushService::onNotification);
}

void PushService::internalRegister()
{
    switch (_state) {
    case State::Uninitialized:
        logger().info("PushService.internalRegister: cannot register unless service isn't initialized");
        return reportUnsupported();
    case State::Registering:
        return logger().info("PushService.internalRegister: registration already in process");
    case State::Unregistering:
        return logger().info("PushService.internalRegister: register failed because unregister in process");
    case State::Idle: break;
    }
    // The token stays out of the log: whoever knows it can read this device's pushes.
    if (isRegistered())
        return logger().info("PushService.internalRegister: device is already registered with token ***");
    awaitAnswer(State::Registering, Outcome::REGISTRATION_TIMED_OUT);
    Service<PushExtension>::get().registerDevice(_senderId);
    dispatchEvent(PushEvent(PushEvent::TYPE_REGISTRATION, PushEvent::KIND_REGISTRATION_SETTING));
}

void PushService::internalUnregister()
{
    switch (_state) {
    case State::Uninitialized:
        return logger().info(
            "PushService.internalUnregister: cannot unregister unless service isn't initialized");
    case State::Registering:
        return logger().info("PushService.internalUnregister: unregister failed because register in process");
    case State::Unregistering:
        return logger().info("PushService.internalUnregister: unregistration already in process");
    case State::Idle: break;
    }
    if (!isRegistered())
        return logger().info("PushService.internalUnregister: device is already unregistered");
    awaitAnswer(State::Unregistering, Outcome::UNREGISTRATION_TIMED_OUT);
    Service<PushExtension>::get().unregister();
    dispatchEvent(PushEvent(PushEvent::TYPE_REGISTRATION, PushEvent::KIND_REGISTRATION_CANCELLING));
}

void PushService::awaitAnswer(State step, const Outcome& timeout)
{
    _state = step;
    _timeout.start(REGISTRATION_TIMEOUT,
                   [this, timeout] { conclude(timeout, toText(REGISTRATION_TIMEOUT.count())); });
}

void PushService::conclude(const Outcome& outcome, const QString& detail)
{
    _state = State::Idle;
    _timeout.stop();
    PushEvent event(PushEvent::TYPE_REGISTRATION, outcome.kind);
    if (event.kind() == PushEvent::KIND_REGISTRATION_ERROR)
        logger().error(outcome.logLine, detail);
    else
        logger().debug(outcome.logLine, detail);
    dispatchEvent(event);
    report(outcome.titleKey, outcome.textKey);
}

void PushService::onNotification(const PushExtensionEvent& event)
{
    logger().debug("PushService.onNotification: {0}", event.data());
    attempt("onNotification", [&] {
        const auto payload = parseJson(event.data());
        logger().debug("PushService.onNotification: type={0}", QString::fromUtf8(event.type()));
        if (auto* player = Service<SoundPlayer>::find(); player && _sound && Runtime::instance().isActive())
            player->play(push::ResourceAccess::SOUND_ALERT_ANSWER);
        dispatchPushNotification(notificationOf(payload));
    });
}

void PushService::report(const char* titleKey, const char* textKey)
{
    if (!_reportResults)
        return;
    dispatchPushNotification({"DUMMY", localized(titleKey), localized(textKey), ""});
}

void PushService::reportUnsupported()
{
    report(Keys::LOC_PUSH_REGISTRATION_ERROR, Keys::LOC_PUSH_REGISTRATION_NOT_SUPPORTED);
}

void PushService::dispatchPushNotification(PushNotification notification)
{
    if (notificationCount() >= MAX_KEPT_NOTIFICATIONS)
        _notifications->pop_front();
    if (_notifications)
        _notifications->push_back(notification);
    dispatchEvent(PushEvent(PushEvent::TYPE_NOTIFICATION, PushEvent::KIND_NOTIFICATION_RECEIVED,
                            std::move(notification)));
}

} // namespace sarvint
