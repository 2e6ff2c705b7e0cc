#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

struct Message {
    std::string title;
    std::string content;
    std::string sender = "004915550100";
    bool isRead = false;
    /// Milliseconds since 1970; 0 asks for the time of arrival.
    std::int64_t creationTime = 0;
    std::int64_t updateTime = 0;
    /// Given on arrival.
    std::string id;
};

struct Link {
    std::string deviceId;
    std::string phoneNumber;

    auto operator<=>(const Link&) const = default;
};

struct Account {
    std::string password;
    std::string firstName;
    std::string lastName;
    std::string street;
    std::string zip;
    /// Only the confirmed ones.
    std::set<std::string> phoneNumbers;
    /// The code that was sent to each number that waits for its confirmation.
    std::map<std::string, std::string> pendingCodes;
    std::set<Link> links;
    /// Oldest first.
    std::vector<Message> messages;
};

/// By user name.
using Accounts = std::map<std::string, Account>;

} // namespace devserver
