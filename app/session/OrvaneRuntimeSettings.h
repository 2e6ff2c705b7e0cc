#pragma once

#include "app/server/ResultEvents.h"

namespace orvane {

/// The account that is logged in. It lives in memory only, and a logout leaves it for the next login to
/// replace.
struct OrvaneRuntimeSettings {
    OrvaneRuntimeSettings() = delete;

    static inline QString username;
    static inline QString password;
    static inline QString firstName;
    static inline QString lastName;
    static inline QString street;
    static inline QString zip;
    static inline std::shared_ptr<const LoginResultEvent> lastLoginResult;

    /// The numbers that any of the account's devices is linked to, each once.
    static QStringList activePhoneNumbers();
};

using Session = OrvaneRuntimeSettings;

} // namespace orvane
