#pragma once

#include "tools/devserver/Commands.h"

#include <memory>

namespace devserver {

/// What happens to one request in place of the usual. With `drop`, `code` or `body` the command is not
/// carried out.
struct Interception {
    /// The reply waits for `Server::releaseReplies`.
    bool hold = false;
    /// The connection ends without a reply.
    bool drop = false;
    /// A well-formed reply with this result code.
    std::optional<std::string> code;
    /// This very text as the reply.
    std::optional<std::string> body;
    int status = 200;
};

/// The message server and the push gateway, with their state in memory. It listens from construction on, on
/// threads of its own, and starts with the demo account (`settings::DEMO_USER`, `settings::DEMO_PASSWORD`).
class Server {
public:
    /// `announce` gets each SMS and e-mail as a line, on a thread of the server, and must not call back.
    explicit Server(std::function<void(const std::string& line)> announce = [](const std::string&) {});
    ~Server();

    int port() const;
    /// The certificate that a client has to trust; the file lives as long as the server.
    std::string caFile() const;
    std::string pushUrl() const;

    /// Cuts all connections. The state stays.
    void stop();
    /// Listens again, on the same port.
    void start();

    /// Gives the account a new message and pushes it to the linked devices that listen. Like `addMessages`,
    /// it raises `std::out_of_range` for an unknown user.
    void deliver(const std::string& user, Message message);
    /// Oldest first, and without a push.
    void addMessages(const std::string& user, std::vector<Message> messages);
    /// Sends any line to the device's push streams.
    void push(const std::string& token, const std::string& line);

    /// Adds or replaces an account.
    void setAccount(const std::string& user, Account account);
    std::optional<Account> account(const std::string& user) const;
    /// The account that logged in last; the demo account when there is none.
    std::string activeUser() const;
    /// The confirmation code of the latest SMS.
    std::string lastCode() const;
    /// The requests for that command, or for all, in the order they came.
    std::vector<Request> requests(const std::string& command = {}) const;
    /// The token of each push stream so far, in the order they were opened.
    std::vector<std::string> subscriptions() const;

    /// Applies to the next request for that command. Several wait their turn.
    void intercept(const std::string& command, Interception interception);
    /// Lets the replies go that are held now.
    void releaseReplies();

private:
    struct Private;
    std::unique_ptr<Private> _private;
};

} // namespace devserver
