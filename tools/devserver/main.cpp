/*
 * Runs a `Server` from the command line, alone or around one command that is told of it through
 * its environment. Signals are blocked before the server starts its threads and are read from a
 * descriptor, so a single loop can wait for them and for typed lines together. Each typed line
 * becomes a message for the active account. The loop ends when the command does or, without a
 * command, at a signal.
 */
#include "BuildSettings.h"
#include "tools/devserver/Server.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <iostream>
#include <system_error>
#include <utility>

using namespace devserver;

namespace {

constexpr auto USAGE = R"(Usage: orvane-devserver [COMMAND [ARGUMENT...]]

A local stand-in for the message server and the push gateway; it forgets everything when it ends.
With a command, it runs that against the server and ends with it, with its status.
Without one, it prints the variables that lead the app to it and runs until it is interrupted.)";

void say(const std::string& line)
{
    std::cout << line + '\n' << std::flush;
}

/// The first words of the text.
std::string titleOf(const std::string& text)
{
    constexpr std::size_t LONG_ENOUGH = 48;
    // Positions count bytes. With blanks at 45 and 52 the title is the first 52 bytes and an
    // ellipsis; with none from 48 on, the whole text stays. Cutting at a blank never splits a
    // UTF-8 character.
    const auto blank = text.find(' ', LONG_ENOUGH);
    return blank == std::string::npos ? text : text.substr(0, blank) + " …";
}

/// Turns each line of the standard input into a message.
class Terminal {
public:
    explicit Terminal(Server& server) : _server(server) {}

    /// False at the end of the input.
    bool read()
    {
        std::array<char, 4096> buffer;
        const auto count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        // The end of the input, or an error, counts as a line end, so that an unfinished last line
        // is still delivered. Input of "ab", a line end, "cd" and the end gives two messages.
        for (const char character : count > 0 ? std::string_view(buffer.data(), count) : "\n") {
            if (character != '\n')
                _line += character;
            else if (!_line.empty())
                deliver(std::exchange(_line, {}));
        }
        return count > 0;
    }

private:
    void deliver(const std::string& text)
    {
        const auto user = _server.activeUser();
        // The lookup and the delivery lock separately, and the name may be that of a deleted demo
        // account, hence the catch.
        try {
            _server.deliver(user, {titleOf(text), text});
            say("Delivered to " + user);
        } catch (const std::out_of_range&) {
            say("Not delivered: the account " + user + " was deleted");
        }
    }

    Server& _server;
    std::string _line;
};

/// Threads inherit the mask, so this comes before the server starts.
int takeSignals()
{
    std::signal(SIGTTIN, SIG_IGN); // in the background, reading the terminal fails rather than halts us
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&signals, signal);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return signalfd(-1, &signals, SFD_CLOEXEC);
}

/// The command gets ordinary signal handling, and leaves the standard input to us.
pid_t spawn(char** command)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Blocked and ignored signals would otherwise pass to the command: an empty mask and default
    // handling undo what `takeSignals` did.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t child = 0;
    const int error = posix_spawnp(&child, command[0], &files, &attributes, command, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error)
        throw std::system_error(error, std::generic_category(), std::string("Cannot run ") + command[0]);
    return child;
}

/// The status to end with, when the signal means the end. The child is 0 when there is none.
std::optional<int> handleSignal(int signals, pid_t child)
{
    signalfd_siginfo signal;
    if (read(signals, &signal, sizeof signal) != sizeof signal)
        return std::nullopt;
    if (signal.ssi_signo == SIGCHLD) {
        // SIGCHLD also comes when the child merely stops; `waitpid` then gives 0 and the loop goes
        // on. An exit with 3 gives 3, and an end by SIGTERM, which is 15, gives 143.
        if (int status = 0; child && waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (!child) {
        return EXIT_SUCCESS;
    } else if (signal.ssi_signo != SIGINT || signal.ssi_code != SI_KERNEL) { // Ctrl+C reaches it anyway
        // The signal does not end the server: it serves the child until that ends and SIGCHLD
        // arrives. Passing on a Ctrl+C would give the child the same interrupt twice.
        kill(child, static_cast<int>(signal.ssi_signo));
    }
    return std::nullopt;
}

int run(char** command)
{
    if (fcntl(STDIN_FILENO, F_GETFD) < 0) // else the next file that is opened would pass for it
        open("/dev/null", O_RDONLY);
    const int signals = takeSignals();
    Server server(say);

    for (const auto& [name, value] : {std::pair<std::string, std::string>{"ORVANE_SERVER_HOST", "localhost"},
                                      {"ORVANE_SERVER_PORT", std::to_string(server.port())},
                                      {"ORVANE_CA_FILE", server.caFile()},
                                      {"ORVANE_PUSH_URL", server.pushUrl()}}) {
        // This must come before `spawn`, which hands over the environment as it then is.
        if (*command)
            setenv(name.c_str(), value.c_str(), true);
        else
            say("export " + name + '=' + value);
    }
    say("The local server listens on port " + std::to_string(server.port()) + '.');
    say(std::string("Log in as ") + settings::DEMO_USER + " with the password " + settings::DEMO_PASSWORD);
    say("Confirmation codes appear here. Type a line, and it arrives as a new message.");
    const pid_t child = *command ? spawn(command) : 0;

    Terminal terminal(server);
    std::array<pollfd, 2> sources{{{STDIN_FILENO, POLLIN}, {signals, POLLIN}}};
    auto& [input, signal] = sources;
    while (true) {
        if (poll(sources.data(), sources.size(), -1) < 0)
            continue;
        // `poll` skips a negative descriptor; with the ended input left in, it would return at
        // once each time. The server itself goes on.
        if (input.revents && !terminal.read())
            input.fd = -1;
        if (const auto status = signal.revents ? handleSignal(signals, child) : std::nullopt)
            return *status;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && argv[1][0] == '-') {
        say(USAGE);
        return argv[1] == std::string_view("--help") ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    try {
        // The arguments end with a null pointer, so without a command `run` finds null at the
        // first place.
        return run(argv + 1);
    } catch (const std::exception& error) {
        std::cerr << "orvane-devserver: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
