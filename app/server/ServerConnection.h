#pragma once

#include "app/server/ResultEvents.h"
#include "framework/communication/connection/URLConnection.h"

namespace sarvint {
class PushEvent;
}

namespace orvane {

/// The client of the message server.
///
/// Each server function sends at once, whatever the connection's state, and gives its command's number; the
/// result reaches the result listeners later. Connecting means registering for push, and ends CONNECTED even
/// when that fails. The login is a command like the others, so the connection is given no credentials.
class ServerConnection : public URLConnection {
    REFLECT(ServerConnection, "de.tessiform.logic.orvane.server", URLConnection)

public:
    static constexpr auto PARAM_USERNAME = "user_name";
    static constexpr auto PARAM_PASSWORD = "user_password";
    static constexpr auto PARAM_FIRSTNAME = "user_firstname";
    static constexpr auto PARAM_LASTNAME = "user_lastname";
    static constexpr auto PARAM_ZIP = "user_zip";
    static constexpr auto PARAM_STREET = "user_street";
    static constexpr auto PARAM_NEW_PASSWORD = "user_newPassword";
    static constexpr auto PARAM_PHONE_NUMBERS = "phone_numbers";
    static constexpr auto PARAM_PHONE_NUMBER = "phone_number";
    static constexpr auto PARAM_DEVICE_ID = "device_id";
    static constexpr auto PARAM_DEVICE_SERVICE = "device_service";
    static constexpr auto PARAM_TAN = "tan";
    static constexpr auto PARAM_MESSAGE_ID = "message_id";
    static constexpr auto PARAM_IS_READ = "is_read";
    static constexpr auto PARAM_DELETE = "delete";

    static constexpr auto PARAM_DEVICE_SERVICE_APNS = "apns";
    static constexpr auto PARAM_DEVICE_SERVICE_GCM = "gcm";

    explicit ServerConnection(const std::shared_ptr<ConnectionTarget>& target = {},
                              const std::shared_ptr<Credentials>& credentials = {});

    /// The reply is plain text and carries no command number, so its VersionResultEvent refers to none.
    CommandId serverVersion();

    CommandId serverRegisterAccount(const QString& user, const QString& password, const QString& firstName,
                                    const QString& lastName, const QString& zip = {},
                                    const QString& street = {});
    /// An empty name or new password leaves the present one; an empty ZIP code or street clears it.
    CommandId serverUpdateAccount(const QString& user, const QString& password, const QString& firstName = {},
                                  const QString& lastName = {}, const QString& zip = {},
                                  const QString& street = {}, const QString& newPassword = {});
    CommandId serverLogin(const QString& user, const QString& password);
    CommandId serverResetPassword(const QString& user);
    CommandId serverDeleteAccount(const QString& user, const QString& password);

    /// Links this device to confirmed numbers.
    CommandId serverLink(const QString& user, const QString& password, const QStringList& phoneNumbers);
    /// Makes the server send a confirmation code to the number.
    CommandId serverAddPhoneNumbers(const QString& user, const QString& password, const QString& phoneNumber);
    CommandId serverConfirmPhoneNumber(const QString& user, const QString& password,
                                       const QString& phoneNumber, const QString& tan);

    CommandId serverGetMessages(const QString& user, const QString& password);
    CommandId serverUpdateMessage(const QString& user, const QString& password, const QString& messageId,
                                  bool isRead, bool deleteMessage);

protected:
    void internalConnect() override;
    void internalDisconnect() override;

private:
    struct Function;
    using Variables = std::vector<std::pair<const char*, Value>>;

    /// A variable whose value is null is not sent.
    CommandId call(const Function& function, const Variables& variables);
    void onPushRegistration(const PushEvent& event);
};

} // namespace orvane
