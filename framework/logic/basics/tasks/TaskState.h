#pragma once

#include "framework/logic/basics/enums/EnumForGUI.h"

namespace sarvint {

class TaskState : public EnumForGUI {
    ENUMERATION(TaskState, "de.sarvint.logic.basics.tasks", EnumForGUI)

public:
    static constexpr Ref UNINITIALIZED{"UNINITIALIZED"};
    static constexpr Ref INITIALIZED{"INITIALIZED"};
    static constexpr Ref STARTED{"STARTED"};
    static constexpr Ref COMPLETED{"COMPLETED"};
    static constexpr Ref FAILED{"FAILED"};
    static constexpr Ref CANCELING{"CANCELING"};
    static constexpr Ref CANCELED{"CANCELED"};
    static constexpr Ref SKIP{"SKIP"};
};

} // namespace sarvint
