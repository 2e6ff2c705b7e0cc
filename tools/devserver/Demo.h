#pragma once

#include "tools/devserver/Accounts.h"

namespace devserver {

inline constexpr auto DEMO_PHONE_NUMBER = "00491713920042";

/// The app offers a number for linking only when some device has it already, so the account comes with a
/// device of its own.
Account demoAccount();

/// Oldest first, the last a few minutes before `now`.
std::vector<Message> demoMessages(std::int64_t now);

} // namespace devserver
