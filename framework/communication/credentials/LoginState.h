#pragma once

#include "framework/logic/basics/enums/EnumForGUI.h"

namespace sarvint {

class LoginState : public EnumForGUI {
    ENUMERATION(LoginState, "de.sarvint.logic.communication.credentials", EnumForGUI)

public:
    static constexpr Ref NOT_LOGGED_IN{"NOT_LOGGED_IN"};
    static constexpr Ref LOGGING_IN{"LOGGING_IN"};
    static constexpr Ref LOGGED_IN{"LOGGED_IN"};
    static constexpr Ref LOGIN_FAILED{"LOGIN_FAILED"};
    static constexpr Ref LOGGING_OFF{"LOGGING_OFF"};
    static constexpr Ref LOGGED_OFF{"LOGGED_OFF"};
};

} // namespace sarvint
