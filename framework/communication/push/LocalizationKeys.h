#pragma once

namespace sarvint::push {

struct LocalizationKeys {
    LocalizationKeys() = delete;

    static constexpr auto LOC_PUSH_REGISTRATION_ERROR = "Push registration error";
    static constexpr auto LOC_PUSH_REGISTRATION_INFO = "Push registration info";
    static constexpr auto LOC_PUSH_REGISTRATION_TIMEOUT = "Registration timed out.";
    static constexpr auto LOC_PUSH_REGISTRATION_FAILED = "Registration failed";
    static constexpr auto LOC_PUSH_REGISTRATION_NOT_SUPPORTED = "Push not supported";
    static constexpr auto LOC_PUSH_REGISTRATION_SUCCESS = "Registration successful";
    static constexpr auto LOC_PUSH_DEREGISTRATION_ERROR = "Push deregistration error";
    static constexpr auto LOC_PUSH_DEREGISTRATION_TIMEOUT = "Deregistration timed out";
    static constexpr auto LOC_PUSH_DEREGISTRATION_SUCCESS = "Deregistration successful";
};

} // namespace sarvint::push
