#pragma once

#include "framework/logic/basics/enums/Enum.h"

namespace sarvint {

/// Its name is the scheme of a request's URL.
class ConnectionProtocol : public Enum {
    ENUMERATION(ConnectionProtocol, "de.sarvint.logic.communication.connection", Enum)

public:
    static constexpr Ref HTTP{"HTTP"};
    static constexpr Ref HTTPS{"HTTPS"};
    static constexpr Ref FTP{"FTP"};
};

} // namespace sarvint
