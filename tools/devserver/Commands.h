#pragma once

#include "tools/devserver/Accounts.h"

#include <functional>
#include <optional>

namespace devserver {

struct Request {
    /// The path after "/OrvaneServer/", such as "messages/get".
    std::string command;
    std::multimap<std::string, std::string> variables;

    /// The first value of that name; empty when there is none.
    std::string operator[](const std::string& name) const;
};

struct State {
    Accounts accounts;
    std::string lastLogin;
    std::string lastCode;
    /// Takes what the real server would send by SMS or e-mail.
    std::function<void(const std::string& line)> announce;
};

/// Carries the command out and gives the reply; none for a command that does not exist.
std::optional<std::string> execute(State& state, const Request& request);

/// A reply with that result code and no body.
std::string refusal(const Request& request, const std::string& code);

/// One line of the push stream, without its line end.
std::string pushPayload(const Message& message);

/// In milliseconds since 1970.
std::int64_t currentTime();

} // namespace devserver
