#pragma once

#include "framework/logic/basics/enums/Enum.h"

namespace sarvint {

/// How an upload ended.
class HTTPResult : public Enum {
    ENUMERATION(HTTPResult, "de.sarvint.logic.network", Enum)

public:
    static constexpr Ref REJECTED_BY_SERVER{"REJECTED_BY_SERVER"};
    static constexpr Ref SUCCESS{"SUCCESS"};
    static constexpr Ref HTTP_FAILURE{"HTTP_FAILURE"};
};

} // namespace sarvint
