/*
 * Offers the functions of the message server as methods that each send one command and answer
 * later through the result event listeners. Apart from serverVersion, they describe themselves in
 * a Function and pass it with their parameters to call, which sends the command and turns its
 * completion into a result event. The connection counts as connected once the push registration
 * has ended, since the push token serves as the device id in several commands.
 */
#include "app/server/ServerConnection.h"

#include "framework/communication/connection/Redaction.h"
#include "framework/communication/connection/URLCommand.h"
#include "framework/communication/push/PushService.h"
#include "framework/logic/system/SystemResources.h"

namespace orvane {
namespace {

// Asked for anew each time, so a token that arrives or changes later is used from the next command
// on.
QString deviceId()
{
    return PushService::instance().deviceToken();
}

} // namespace

// Describes one server function. The methods below write it as a braced list, so the order of the
// fields matters: path, log line, result class.
struct ServerConnection::Function {
    const char* path;
    /// What is logged for an "ok"; null for nothing.
    const char* successLine;
    // Functions that name no class, such as link, are answered with a plain URLResultEvent.
    const Type& resultClass = typeOf<URLResultEvent>();
};

ServerConnection::ServerConnection(const std::shared_ptr<ConnectionTarget>& target,
                                   const std::shared_ptr<Credentials>& credentials)
    : URLConnection(target, credentials)
{
    // A reply may name any of them, whichever its command asked for.
    registerTypes<VersionResultEvent, RegistrationResultEvent, LoginResultEvent, PasswordResetResultEvent,
                  DeleteAccountResultEvent, TextMessageEvent>();
    // Listens from construction on, so that the end of a registration started by internalConnect
    // is not missed.
    PushService::instance().addEventListener(PushEvent::TYPE_REGISTRATION, this,
                                             &ServerConnection::onPushRegistration);
}

// Does not go through call, because the reply's data is taken as the version text itself and the
// event is built here. That event carries COMMANDLESS_EVENT instead of the returned id, so a
// listener has to recognise it by its class.
CommandId ServerConnection::serverVersion()
{
    const auto takeVersion = [this](const Event& completion) {
        const QString version = QString::fromUtf8(URLCommand::of(completion).data());
        // The log gets the text as withoutQueries returns it, the event gets all of it.
        logger().info("server version {0}", withoutQueries(version));
        notifyResultEventListeners(*std::make_shared<VersionResultEvent>(ResultEvent::COMMANDLESS_EVENT,
                                                                         ResultCode::RC_OK, version));
    };
    return internalCallServerFunction("version", {}, {}, takeVersion, typeOf<VersionResultEvent>());
}

// Passes the fields on as they are, without the treatment of empty ones that serverUpdateAccount
// has.
CommandId ServerConnection::serverRegisterAccount(const QString& user, const QString& password,
                                                  const QString& firstName, const QString& lastName,
                                                  const QString& zip, const QString& street)
{
    return call({"account/add", "register account successful", typeOf<RegistrationResultEvent>()},
                {{PARAM_USERNAME, user},
                 {PARAM_PASSWORD, password},
                 {PARAM_FIRSTNAME, firstName},
                 {PARAM_LASTNAME, lastName},
                 {PARAM_ZIP, zip},
                 {PARAM_STREET, street}});
}

CommandId ServerConnection::serverUpdateAccount(const QString& user, const QString& password,
                                                const QString& firstName, const QString& lastName,
                                                const QString& zip, const QString& street,
                                                const QString& newPassword)
{
    // An empty text becomes a null value, which call leaves out. With an empty newPassword, for
    // example, the request has no PARAM_NEW_PASSWORD at all. Zip and street do not pass through
    // here and are handed on even when empty.
    const auto unlessEmpty = [](const QString& text) { return text.isEmpty() ? Value() : text; };
    return call({"account/update", "update account successful"},
                {{PARAM_USERNAME, user},
                 {PARAM_PASSWORD, password},
                 {PARAM_FIRSTNAME, unlessEmpty(firstName)},
                 {PARAM_LASTNAME, unlessEmpty(lastName)},
                 {PARAM_ZIP, zip},
                 {PARAM_STREET, street},
                 {PARAM_NEW_PASSWORD, unlessEmpty(newPassword)}});
}

CommandId ServerConnection::serverLogin(const QString& user, const QString& password)
{
    // Names the push service that the device id belongs to. Whatever is not an iOS device, a
    // desktop included, is reported with the GCM value.
    const auto service =
        SystemResources::DevInfo().isIOSDevice() ? PARAM_DEVICE_SERVICE_APNS : PARAM_DEVICE_SERVICE_GCM;
    return call({"login", "login successful", typeOf<LoginResultEvent>()}, {{PARAM_USERNAME, user},
                                                                            {PARAM_PASSWORD, password},
                                                                            {PARAM_DEVICE_ID, deviceId()},
                                                                            {PARAM_DEVICE_SERVICE, service}});
}

// Needs no password. The null log line means that a success is not logged, though the listeners
// are still notified.
CommandId ServerConnection::serverResetPassword(const QString& user)
{
    return call({"account/resetRequest", nullptr, typeOf<PasswordResetResultEvent>()},
                {{PARAM_USERNAME, user}});
}

CommandId ServerConnection::serverDeleteAccount(const QString& user, const QString& password)
{
    return call({"account/delete", "account deleted successful", typeOf<DeleteAccountResultEvent>()},
                {{PARAM_USERNAME, user}, {PARAM_PASSWORD, password}});
}

CommandId ServerConnection::serverLink(const QString& user, const QString& password,
                                       const QStringList& phoneNumbers)
{
    // Ties the numbers to this device by its id. The whole list travels as one value under a
    // single key.
    return call({"link", "link successful"},
                {{PARAM_USERNAME, user},
                 {PARAM_PASSWORD, password},
                 {PARAM_DEVICE_ID, deviceId()},
                 {PARAM_PHONE_NUMBERS, ValueList(phoneNumbers.begin(), phoneNumbers.end())}});
}

CommandId ServerConnection::serverAddPhoneNumbers(const QString& user, const QString& password,
                                                  const QString& phoneNumber)
{
    return call({"phonenumber/add", "addPhoneNumber successful"},
                {{PARAM_USERNAME, user}, {PARAM_PASSWORD, password}, {PARAM_PHONE_NUMBER, phoneNumber}});
}

// Takes a number as serverAddPhoneNumbers does, along with the tan that confirms it.
CommandId ServerConnection::serverConfirmPhoneNumber(const QString& user, const QString& password,
                                                     const QString& phoneNumber, const QString& tan)
{
    return call({"phonenumber/confirm", "confirmPhoneNumber successful"}, {{PARAM_USERNAME, user},
                                                                           {PARAM_PASSWORD, password},
                                                                           {PARAM_PHONE_NUMBER, phoneNumber},
                                                                           {PARAM_TAN, tan}});
}

// The reply arrives as a TextMessageEvent, whose messages() holds what was read from it.
CommandId ServerConnection::serverGetMessages(const QString& user, const QString& password)
{
    return call({"messages/get", "get message successful", typeOf<TextMessageEvent>()},
                {{PARAM_USERNAME, user}, {PARAM_PASSWORD, password}, {PARAM_DEVICE_ID, deviceId()}});
}

// Both flags go along each time, so a caller that only wants to delete still has to pass the read
// state it means.
CommandId ServerConnection::serverUpdateMessage(const QString& user, const QString& password,
                                                const QString& messageId, bool isRead, bool deleteMessage)
{
    return call({"messages/update", "update message successful"}, {{PARAM_USERNAME, user},
                                                                   {PARAM_PASSWORD, password},
                                                                   {PARAM_MESSAGE_ID, messageId},
                                                                   {PARAM_IS_READ, isRead},
                                                                   {PARAM_DELETE, deleteMessage}});
}

// Common path of the commands whose replies are result events. It returns the command's id at
// once; the outcome comes later through takeReply.
CommandId ServerConnection::call(const Function& function, const Variables& variables)
{
    QStringList keys;
    ValueList values;
    for (const auto& [key, value] : variables) {
        // Key and value are left out together, which keeps the two lists the same length and in
        // step. Of three variables with a null in the middle, the first and the third remain in
        // both.
        if (!value.isNull()) {
            keys << key;
            values.push_back(value);
        }
    }
    // Copies the log line and not the Function, which is a temporary of the caller and gone when
    // the reply comes. The pointer stays good because the lines are string literals.
    const auto takeReply = [this, successLine = function.successLine](const Event& completion) {
        const auto result = getResultEvent(completion);
        if (successLine && result->resultCode() == ResultCode::RC_OK)
            logger().info(successLine);
        // Runs for failures as well, so listeners have to look at the result code.
        notifyResultEventListeners(*result);
    };
    return internalCallServerFunction(function.path, keys, values, takeReply, function.resultClass);
}

void ServerConnection::internalConnect()
{
    // When registerDevice returns false there is no registration to wait for, and the connection
    // is ready at once. Otherwise the state is left alone until onPushRegistration hears how it
    // ended.
    if (!PushService::instance().registerDevice())
        internalSetConnectionState(ConnectionState::CONNECTED);
}

void ServerConnection::internalDisconnect()
{
    // Only the state changes; the push registration is left as it is.
    internalSetConnectionState(ConnectionState::DISCONNECTED);
}

void ServerConnection::onPushRegistration(const PushEvent& event)
{
    // An error ends the wait just as a success does, so a device without push can still use the
    // server. Other kinds of event are ignored.
    const bool hasEnded = event.kind() == PushEvent::KIND_REGISTRATION_SET
                          || event.kind() == PushEvent::KIND_REGISTRATION_ERROR;
    // The check of the state keeps a late or repeated registration event from marking a connection
    // as connected after it was disconnected.
    if (hasEnded && connectionState() == ConnectionState::CONNECTING)
        internalSetConnectionState(ConnectionState::CONNECTED);
}

} // namespace orvane
