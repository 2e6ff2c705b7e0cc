/*
 * Names the stages of a connection, from not connected to its end, as values that a user interface
 * can show.
 */
#pragma once

#include "framework/logic/basics/enums/EnumForGUI.h"

namespace sarvint {

class ConnectionState : public EnumForGUI {
    ENUMERATION(ConnectionState, "de.sarvint.logic.communication.connection", EnumForGUI)

public:
    // ConnectionTask starts here, and allows connecting and a change of target in this state
    // alone.
    static constexpr Ref NOT_CONNECTED{"NOT_CONNECTED"};
    static constexpr Ref CONNECTING{"CONNECTING"};
    static constexpr Ref CONNECTED{"CONNECTED"};
    static constexpr Ref DISCONNECTING{"DISCONNECTING"};
    static constexpr Ref DISCONNECTED{"DISCONNECTED"};
    static constexpr Ref FAILED{"FAILED"};
    static constexpr Ref CANCELED{"CANCELED"};
    static constexpr Ref BROKEN{"BROKEN"};
};

} // namespace sarvint
