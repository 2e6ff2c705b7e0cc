/*
 * Declares the events in which the server's replies reach the listeners. The login and message
 * events override readFromURLRequestEvent to take their own data from the reply; the others add
 * just a type of their own, by which a listener can tell what was answered. The events that carry
 * data give it out by const reference.
 */
#pragma once

// The result classes of the message server. Their qualified names travel in requests and replies.

#include "app/Namespace.h"
#include "app/server/message/TextMessage.h"
#include "framework/communication/connection/URLResultEvent.h"

#include <QStringList>

#include <map>
#include <vector>

namespace orvane {

/// The version travels in `resultMessage`.
class VersionResultEvent : public URLResultEvent {
    // The quoted package and the class name are part of what is exchanged with the server, so
    // renaming either one here needs the same change there.
    REFLECT(VersionResultEvent, "de.tessiform.logic.orvane.server", URLResultEvent)

public:
    using URLResultEvent::URLResultEvent;
};

// Answers serverRegisterAccount. It has no data of its own; the inherited result code tells the
// outcome.
class RegistrationResultEvent : public URLResultEvent {
    REFLECT(RegistrationResultEvent, "de.tessiform.logic.orvane.server", URLResultEvent)

public:
    using URLResultEvent::URLResultEvent;
};

// Answers serverResetPassword, again with nothing beyond the inherited part.
class PasswordResetResultEvent : public URLResultEvent {
    REFLECT(PasswordResetResultEvent, "de.tessiform.logic.orvane.server", URLResultEvent)

public:
    using URLResultEvent::URLResultEvent;
};

// Answers serverDeleteAccount in the same way.
class DeleteAccountResultEvent : public URLResultEvent {
    REFLECT(DeleteAccountResultEvent, "de.tessiform.logic.orvane.server", URLResultEvent)

public:
    using URLResultEvent::URLResultEvent;
};

class LoginResultEvent : public URLResultEvent {
    REFLECT(LoginResultEvent, "de.tessiform.logic.orvane.server", URLResultEvent)

public:
    using URLResultEvent::URLResultEvent;

    // Without a value, the reply had no such element; an empty string means that it was there
    // without text.
    const std::optional<QString>& firstName() const { return _firstName; }
    const std::optional<QString>& lastName() const { return _lastName; }
    const std::optional<QString>& street() const { return _street; }
    const std::optional<QString>& zip() const { return _zip; }
    const QStringList& deviceIDs() const { return _deviceIDs; }
    const QStringList& phoneNumbers() const { return _phoneNumbers; }
    /// The phone numbers that are linked to each device id.
    const std::map<QString, QStringList>& links() const { return _links; }

    // A link that came without a phone number counts too, as it is stored with an empty one.
    bool hasDevicePhoneNo(const QString& deviceId) const { return _links.contains(deviceId); }

protected:
    // Appends to the lists without clearing them, so an event is meant to read one reply.
    void readFromURLRequestEvent(const XmlElement& reply) override;

private:
    void readAccount(const XmlElement& account);

    std::optional<QString> _firstName;
    std::optional<QString> _lastName;
    std::optional<QString> _street;
    std::optional<QString> _zip;
    QStringList _deviceIDs;
    QStringList _phoneNumbers;
    std::map<QString, QStringList> _links;
};

class TextMessageEvent : public URLResultEvent {
    REFLECT(TextMessageEvent, "de.tessiform.logic.orvane.server", URLResultEvent)

public:
    using URLResultEvent::URLResultEvent;

    // The reference lasts no longer than the event. To keep messages beyond that, copy the vector
    // or the shared pointers.
    const std::vector<std::shared_ptr<TextMessage>>& messages() const { return _messages; }

protected:
    void readFromURLRequestEvent(const XmlElement& reply) override;

private:
    std::vector<std::shared_ptr<TextMessage>> _messages;
};

} // namespace orvane
