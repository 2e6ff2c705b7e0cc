/*
 * Answers commands and feeds push streams on the listener's connection threads, while other
 * threads change the same state through the public methods. A command is answered by a planned
 * interception or by `execute`; a push stream gets an outbox of its own. A delivered message is
 * stored first and then written to the outboxes of the linked devices, whose threads wake and send
 * it. One mutex guards this state, and one condition variable wakes held replies and streams
 * alike.
 */
#include "tools/devserver/Server.h"

#include "BuildSettings.h"
#include "tools/devserver/Demo.h"
#include "tools/devserver/Listener.h"

#include <filesystem>
#include <utility>

namespace devserver {
namespace {

constexpr std::string_view COMMAND_PREFIX = "/OrvaneServer/";
constexpr std::chrono::seconds KEEP_ALIVE_INTERVAL{45};

class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& content)
    {
        // `mkstemp` puts the real name into `_path` in place. If it fails, `write` fails too on
        // the descriptor -1, so one check covers both.
        const int file = mkstemp(_path.data());
        const bool isWritten = write(file, content.data(), content.size()) == std::ssize(content);
        close(file);
        if (!isWritten)
            throw std::runtime_error("Cannot write " + _path);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    ~TemporaryFile() { unlink(_path.c_str()); }

    const std::string& path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "orvane-devserver-XXXXXX";
};

} // namespace

// Members are destroyed from the last to the first, so the mutex and the state go before the
// listener. `~Server` therefore stops the listener while its handlers can still use them.
struct Server::Private {
    void serve(const httplib::Request& request, httplib::Response& response);
    void answer(const Request& request, httplib::Response& response);
    void subscribe(const std::string& token, httplib::Response& response);
    const Message& store(Account& account, Message message);
    void push(const std::string& token, const std::string& line);

    const Certificate certificate;
    const TemporaryFile caFile{certificate.pem()};
    std::optional<Listener> listener;
    int port = 0;

    std::mutex mutex; // guards all below
    std::condition_variable changed;
    bool isStopped = true;
    State state;
    int lastMessageId = 0;
    std::vector<Request> requests;
    std::vector<std::string> subscriptions;
    /// By token, what each stream has yet to send.
    std::multimap<std::string, std::weak_ptr<std::string>> outboxes;
    std::multimap<std::string, Interception> interceptions;
    int releases = 0;
};

void Server::Private::serve(const httplib::Request& request, httplib::Response& response)
{
    // The token is 1 to 64 letters, digits or underscores: "/push/abc_1/raw" gives "abc_1", while
    // "/push/abc-1/raw" ends in a 404.
    static const std::regex streamPath("/push/(\\w{1,64})/raw");
    if (request.path.starts_with(COMMAND_PREFIX))
        answer({request.path.substr(COMMAND_PREFIX.size()), request.params}, response);
    else if (std::smatch match; std::regex_match(request.path, match, streamPath))
        subscribe(match[1], response);
    else
        response.status = 404;
}

void Server::Private::answer(const Request& request, httplib::Response& response)
{
    std::unique_lock lock(mutex);
    requests.push_back(request);
    Interception plan;
    // Equal keys keep their order of insertion, so the first is the oldest plan. Taking it out
    // makes it serve one request.
    if (const auto [first, end] = interceptions.equal_range(request.command); first != end)
        plan = interceptions.extract(first).mapped();

    // A code wins over a body. With neither, and no drop, the command is carried out even if the
    // plan sets a hold or another status.
    auto reply = plan.code ? refusal(request, *plan.code) : plan.body;
    if (!reply && !plan.drop)
        reply = execute(state, request);
    // The command has already taken effect here. Waiting gives up the mutex, so other requests go
    // on. Comparing with the count from the start of the wait keeps earlier releases from
    // counting.
    if (plan.hold)
        changed.wait(lock, [this, before = releases] { return isStopped || releases != before; });
    if (plan.drop || isStopped)
        return Listener::dropConnection();

    response.status = reply ? plan.status : 404;
    response.set_content(reply.value_or("No such command"),
                         request.command == "version" ? "text/plain" : "application/xml");
}

void Server::Private::subscribe(const std::string& token, httplib::Response& response)
{
    // The first line end goes out at once, without waiting for a message. The provider below owns
    // the outbox and the map holds it weakly, so it expires with the stream.
    const auto outbox = std::make_shared<std::string>("\n");
    const std::scoped_lock lock(mutex);
    std::erase_if(outboxes, [](const auto& entry) { return entry.second.expired(); });
    outboxes.emplace(token, outbox);
    subscriptions.push_back(token);

    response.set_chunked_content_provider("text/plain", [this, outbox](std::size_t, httplib::DataSink& sink) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, KEEP_ALIVE_INTERVAL, [&] { return isStopped || !outbox->empty(); });
        if (isStopped)
            return false;
        // Takes all waiting lines in one go, or a bare line end after 45 quiet seconds. The write
        // comes after the unlock, or a slow client would hold up the others.
        const auto lines = outbox->empty() ? "\n" : std::exchange(*outbox, {});
        lock.unlock();
        return sink.write(lines.data(), lines.size());
    });
}

const Message& Server::Private::store(Account& account, Message message)
{
    message.id = std::to_string(++lastMessageId);
    if (message.creationTime == 0)
        message.creationTime = currentTime();
    message.updateTime = std::max(message.updateTime, message.creationTime);
    return account.messages.emplace_back(std::move(message));
}

void Server::Private::push(const std::string& token, const std::string& line)
{
    // Streams with the same token each get the line. With no stream open it is lost, not kept for
    // later.
    for (auto [entry, end] = outboxes.equal_range(token); entry != end; ++entry) {
        if (const auto outbox = entry->second.lock())
            *outbox += line + '\n';
    }
    changed.notify_all();
}

Server::Server(std::function<void(const std::string&)> announce) : _private(std::make_unique<Private>())
{
    _private->state.announce = std::move(announce);
    setAccount(settings::DEMO_USER, demoAccount());
    addMessages(settings::DEMO_USER, demoMessages(currentTime()));
    start();
}

Server::~Server()
{
    stop();
}

int Server::port() const
{
    return _private->port;
}

std::string Server::caFile() const
{
    return _private->caFile.path();
}

std::string Server::pushUrl() const
{
    return "https://localhost:" + std::to_string(port()) + "/push";
}

void Server::stop()
{
    {
        // The flag changes under the mutex so that no waiter can miss it. The mutex is free again
        // before the reset, which joins the handlers, as they need it to see the flag and finish.
        const std::scoped_lock lock(_private->mutex);
        _private->isStopped = true;
    }
    _private->changed.notify_all();
    _private->listener.reset();
}

void Server::start()
{
    // Held until `isStopped` is false, so a request that comes in at once waits instead of being
    // dropped. If the port cannot be had, the server stays stopped.
    const std::scoped_lock lock(_private->mutex);
    if (_private->listener)
        return;
    _private->listener.emplace(_private->certificate, port(),
                               std::bind_front(&Private::serve, _private.get()));
    _private->port = _private->listener->port();
    _private->isStopped = false;
}

void Server::deliver(const std::string& user, Message message)
{
    const std::scoped_lock lock(_private->mutex);
    auto& account = _private->state.accounts.at(user);
    const auto payload = pushPayload(_private->store(account, std::move(message)));
    std::set<std::string> devices;
    for (const auto& link : account.links) {
        // A device linked to two numbers appears twice in the links, but gets the line once.
        if (devices.insert(link.deviceId).second)
            _private->push(link.deviceId, payload);
    }
}

void Server::addMessages(const std::string& user, std::vector<Message> messages)
{
    const std::scoped_lock lock(_private->mutex);
    auto& account = _private->state.accounts.at(user);
    for (auto& message : messages)
        _private->store(account, std::move(message));
}

void Server::push(const std::string& token, const std::string& line)
{
    const std::scoped_lock lock(_private->mutex);
    _private->push(token, line);
}

void Server::setAccount(const std::string& user, Account account)
{
    const std::scoped_lock lock(_private->mutex);
    _private->state.accounts[user] = std::move(account);
}

std::optional<Account> Server::account(const std::string& user) const
{
    const std::scoped_lock lock(_private->mutex);
    const auto& accounts = _private->state.accounts;
    return accounts.contains(user) ? std::optional(accounts.at(user)) : std::nullopt;
}

std::string Server::activeUser() const
{
    const std::scoped_lock lock(_private->mutex);
    const auto& state = _private->state;
    // The demo account may be gone as well, so the name returned need not exist.
    return state.accounts.contains(state.lastLogin) ? state.lastLogin : settings::DEMO_USER;
}

std::string Server::lastCode() const
{
    const std::scoped_lock lock(_private->mutex);
    return _private->state.lastCode;
}

std::vector<Request> Server::requests(const std::string& command) const
{
    const std::scoped_lock lock(_private->mutex);
    std::vector<Request> matching;
    std::ranges::copy_if(_private->requests, std::back_inserter(matching), [&](const Request& request) {
        return command.empty() || request.command == command;
    });
    return matching;
}

std::vector<std::string> Server::subscriptions() const
{
    const std::scoped_lock lock(_private->mutex);
    return _private->subscriptions;
}

void Server::intercept(const std::string& command, Interception interception)
{
    const std::scoped_lock lock(_private->mutex);
    _private->interceptions.emplace(command, std::move(interception));
}

void Server::releaseReplies()
{
    const std::scoped_lock lock(_private->mutex);
    ++_private->releases;
    _private->changed.notify_all();
}

} // namespace devserver
