#include "framework/communication/credentials/LoginState.h"

#include "framework/configuration/localization/LocalizationKeys.h"

namespace sarvint {

void LoginState::defineValues()
{
    define(NOT_LOGGED_IN, NO_ICON, LocalizationKeys::LOC_NOT_LOGGED_IN);
    define(LOGGING_IN, NO_ICON, LocalizationKeys::LOC_LOGGING_IN);
    define(LOGGED_IN, NO_ICON, LocalizationKeys::LOC_LOGGED_IN);
    define(LOGIN_FAILED, NO_ICON, LocalizationKeys::LOC_LOGIN_FAILED);
    define(LOGGING_OFF, NO_ICON, LocalizationKeys::LOC_LOGGING_OFF);
    define(LOGGED_OFF, NO_ICON, LocalizationKeys::LOC_LOGGED_OFF);
}

} // namespace sarvint
