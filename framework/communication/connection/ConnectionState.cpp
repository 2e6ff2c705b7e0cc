/*
 * Registers the connection states, each without an icon and with the localization key of its own
 * text. A state added to the header needs its line here too.
 */
#include "framework/communication/connection/ConnectionState.h"

#include "framework/configuration/localization/LocalizationKeys.h"

namespace sarvint {

void ConnectionState::defineValues()
{
    define(NOT_CONNECTED, NO_ICON, LocalizationKeys::LOC_NOT_CONNECTED);
    define(CONNECTING, NO_ICON, LocalizationKeys::LOC_CONNECTING);
    define(CONNECTED, NO_ICON, LocalizationKeys::LOC_CONNECTED);
    define(DISCONNECTING, NO_ICON, LocalizationKeys::LOC_DISCONNECTING);
    define(DISCONNECTED, NO_ICON, LocalizationKeys::LOC_DISCONNECTED);
    // ConnectionTask treats this state and the two after it alike: each ends the attempt and stops
    // the task.
    define(FAILED, NO_ICON, LocalizationKeys::LOC_FAILED);
    define(CANCELED, NO_ICON, LocalizationKeys::LOC_CANCELED);
    define(BROKEN, NO_ICON, LocalizationKeys::LOC_BROKEN);
}

} // namespace sarvint
