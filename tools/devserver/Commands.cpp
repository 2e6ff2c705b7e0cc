/*
 * Carries out the server's commands on the accounts in `State` and writes the replies as XML and
 * the push messages as JSON. `execute` answers a few commands directly; for the others it finds
 * the operation in a table, checks the password and hands over the account. Each operation changes
 * the state in place and returns a `Result`, which `frame` wraps; `refusal` goes the same way
 * without running anything. Nothing here takes a lock, so calls that share a `State` must not
 * overlap.
 */
#include "tools/devserver/Commands.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <ranges>

namespace devserver {
namespace {

constexpr auto API_VERSION = "1.0";

struct Result {
    std::string code = "ok";
    std::string message;
    std::string body;
};

/// Both formats get no control characters but the line feed.
std::string escaped(const std::string& text, const std::map<char, const char*>& escapes)
{
    std::string result;
    // The cast matters for UTF-8: where `char` is signed, the bytes of "ü" are negative and would
    // pass for control characters. A tab becomes a space.
    for (const char character : text) {
        if (const auto escape = escapes.find(character); escape != escapes.end())
            result += escape->second;
        else
            result += static_cast<unsigned char>(character) < ' ' ? ' ' : character;
    }
    return result;
}

// Inserts the markup as it is, so plain text has to go through `leaf`.
std::string element(const std::string& name, const std::string& markup)
{
    return '<' + name + '>' + markup + "</" + name + '>';
}

std::string leaf(const std::string& name, const std::string& text)
{
    // The line feed stands for itself here, which keeps it from becoming a space.
    static const std::map<char, const char*> escapes{
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'\n', "\n"}};
    return element(name, escaped(text, escapes));
}

// A line feed turns into a backslash and an "n", so the JSON text stays on one line.
std::string member(const std::string& name, const std::string& text)
{
    return '"' + name + "\":\"" + escaped(text, {{'"', "\\\""}, {'\\', "\\\\"}, {'\n', "\\n"}}) + '"';
}

// Echoes the request's `cmdId` and `eventClass`, by which a client can match the reply to its
// request. The body stands beside the `result` element, not in it.
std::string frame(const Request& request, const Result& result)
{
    const auto outcome =
        leaf("code", result.code) + leaf("message", result.message) + leaf("refId", request["cmdId"]);
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           + element("event",
                     leaf("class", request["eventClass"]) + element("result", outcome) + result.body);
}

/// One command under way. The operations that take an account run only after the password was checked.
struct Call {
    // Both are references, so a `Call` must not outlive the request that it serves.
    State& state;
    const Request& request;
    std::string user = request["user_name"];
    std::string number = request["phone_number"];

    Result addAccount()
    {
        if (user.empty() || request["user_password"].empty())
            return {"failed", "A user name and a password are needed"};
        // `try_emplace` leaves an existing account untouched. A new one starts with the password
        // alone, and `updateAccount` takes the other fields from the same request.
        const auto [entry, isNew] = state.accounts.try_emplace(user, Account{request["user_password"]});
        return isNew ? updateAccount(entry->second) : Result{"account_exists", "The user name is taken"};
    }

    Result requestReset()
    {
        if (!state.accounts.contains(user))
            return {"PASS_RESET_NOT_EXISTING_ACCOUNT", "There is no such account"};
        state.announce("E-mail to " + user + ": a password reset was requested");
        return {};
    }

    Result updateAccount(Account& account)
    {
        for (const auto& [name, field] : {std::pair{"user_firstname", &account.firstName},
                                          {"user_lastname", &account.lastName},
                                          {"user_street", &account.street},
                                          {"user_zip", &account.zip},
                                          {"user_newPassword", &account.password}}) {
            // Asks for presence, not for content: `user_zip` with an empty value clears the field,
            // while a request without it leaves the field alone.
            if (request.variables.contains(name))
                *field = request[name];
        }
        return {};
    }

    Result deleteAccount(Account&)
    {
        // Ends the life of the account that the parameter refers to, which must not be used after
        // this. Its numbers become free for others.
        state.accounts.erase(user);
        return {};
    }

    Result login(Account& account)
    {
        state.lastLogin = user;
        auto body =
            element("account", leaf("firstname", account.firstName) + leaf("lastname", account.lastName)
                                   + leaf("street", account.street) + leaf("zip", account.zip));
        for (const auto& phoneNumber : account.phoneNumbers)
            body += leaf("phoneNumbers", phoneNumber);
        // A device with two linked numbers gets one `deviceIds` element but two `links` elements.
        std::set<std::string> devices;
        for (const auto& [device, phoneNumber] : account.links) {
            if (devices.insert(device).second)
                body += leaf("deviceIds", device);
            body += element("links", leaf("deviceId", device) + leaf("phoneNumber", phoneNumber));
        }
        return {.body = element("loginResult", body)};
    }

    Result addNumber(Account& account)
    {
        if (isNumberTaken())
            return {"phonenumber_exists", "The number belongs to another account"};
        // The length includes the leading "00": "0049171" has 7 characters and is refused,
        // "00441632960001" has 14 and passes.
        if (!number.starts_with("00") || number.size() < 9 || number.size() > 17
            || number.find_first_not_of("0123456789") != std::string::npos)
            return {"Brevalis_ConnectionException", "No SMS can be sent to that number"};
        std::random_device random;
        // Starting at 100000 gives every code six digits, with no leading zero to lose.
        state.lastCode = std::to_string(std::uniform_int_distribution(100'000, 999'999)(random));
        // Asking again for the same number replaces its code, so the earlier one no longer works.
        account.pendingCodes[number] = state.lastCode;
        state.announce("SMS to " + number + ": your confirmation code is " + state.lastCode);
        return {};
    }

    Result confirmNumber(Account& account)
    {
        const auto pending = account.pendingCodes.find(number);
        // Whether the number is taken is asked again, as two accounts can wait for the same
        // number; the first to confirm it gets it.
        if (pending == account.pendingCodes.end() || pending->second != request["tan"] || isNumberTaken())
            return {"failed", "Wrong confirmation code"};
        account.pendingCodes.erase(pending);
        account.phoneNumbers.insert(number);
        return {};
    }

    Result link(Account& account)
    {
        // The links are gathered apart from the account, so one unconfirmed number refuses the
        // whole request and changes nothing.
        std::set<Link> links;
        // The variable may occur several times, once per number, where `request[...]` would give
        // only the first.
        for (auto [entry, end] = request.variables.equal_range("phone_numbers"); entry != end; ++entry) {
            if (!account.phoneNumbers.contains(entry->second))
                return {"failed", "The number is not confirmed"};
            links.insert({request["device_id"], entry->second});
        }
        if (links.empty())
            return {"failed", "A number is needed"};
        // Links that the account already has are kept as they are, so linking twice does no harm.
        account.links.merge(links);
        return {};
    }

    Result getMessages(Account& account)
    {
        // The account's first number in text order, used for every message in the list; empty
        // without a confirmed number.
        const auto receiver = account.phoneNumbers.empty() ? "" : *account.phoneNumbers.begin();
        std::string list;
        // Messages are stored oldest first and sent newest first.
        for (const auto& message : account.messages | std::views::reverse) {
            list += element("textMessage", leaf("id", message.id) + leaf("title", message.title)
                                               + leaf("content", message.content)
                                               + leaf("sender", message.sender) + leaf("receiver", receiver)
                                               + leaf("isUnread", message.isRead ? "false" : "true")
                                               + leaf("creationTime", std::to_string(message.creationTime))
                                               + leaf("updateTime", std::to_string(message.updateTime)));
        }
        return {.body = element("textMessages", list)};
    }

    Result updateMessage(Account& account)
    {
        const auto message = std::ranges::find(account.messages, request["message_id"], &Message::id);
        if (message == account.messages.end())
            return {"failed", "There is no such message"};
        message->isRead = request["is_read"] == "true";
        message->updateTime = currentTime();
        // Deletion comes last because `erase` invalidates `message`.
        if (request["delete"] == "true")
            account.messages.erase(message);
        return {};
    }

    // Only confirmed numbers of other accounts count. A number that is merely pending elsewhere is
    // still free, and so is the user's own.
    bool isNumberTaken() const
    {
        return std::ranges::any_of(state.accounts, [this](const auto& entry) {
            return entry.first != user && entry.second.phoneNumbers.contains(number);
        });
    }
};

} // namespace

// Gives the first value of that name, or "" when there is none, so a missing variable and an empty
// one look alike.
std::string Request::operator[](const std::string& name) const
{
    const auto [first, end] = variables.equal_range(name);
    return first == end ? "" : first->second;
}

std::optional<std::string> execute(State& state, const Request& request)
{
    // Being listed here is what puts a command behind the password check. An operation that needs
    // no account is called directly below instead.
    static const std::map<std::string, Result (Call::*)(Account&)> guardedCommands{
        {"login", &Call::login},
        {"link", &Call::link},
        {"account/update", &Call::updateAccount},
        {"account/delete", &Call::deleteAccount},
        {"phonenumber/add", &Call::addNumber},
        {"phonenumber/confirm", &Call::confirmNumber},
        {"messages/get", &Call::getMessages},
        {"messages/update", &Call::updateMessage},
    };

    Call call{state, request};
    if (request.command == "version")
        return API_VERSION;
    if (request.command == "account/add")
        return frame(request, call.addAccount());
    if (request.command == "account/resetRequest")
        return frame(request, call.requestReset());

    // An unknown command gives no reply at all, whatever the password, and leaves the answer to
    // the caller.
    const auto command = guardedCommands.find(request.command);
    if (command == guardedCommands.end())
        return std::nullopt;
    const auto account = state.accounts.find(call.user);
    // An unknown user and a wrong password get the same code.
    if (account == state.accounts.end() || account->second.password != request["user_password"])
        return refusal(request, "auth_error");
    // The reference stays valid during the operation, since changes to other map entries do not
    // move this one.
    return frame(request, (call.*command->second)(account->second));
}

std::string refusal(const Request& request, const std::string& code)
{
    // A client cannot read a reply to a fetch that lacks the list.
    return frame(request, {code, "Refused", request.command == "messages/get" ? "<textMessages/>" : ""});
}

// The title is sent twice, as the content's title and as the ticker text.
std::string pushPayload(const Message& message)
{
    return '{' + member("messageId", message.id) + ',' + member("contentTitle", message.title) + ','
           + member("contentText", message.content) + ',' + member("tickerText", message.title) + '}';
}

std::int64_t currentTime()
{
    using namespace std::chrono;
    // Real time in milliseconds since 1970, the unit of the messages' time fields.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace devserver
