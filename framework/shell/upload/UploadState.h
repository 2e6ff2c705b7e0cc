/*
 * Names the states an upload can be in, as enum values for the GUI; defineValues gives them their
 * texts and colours.
 */
#pragma once

#include "framework/logic/basics/enums/EnumForGUI.h"

namespace sarvint {

class UploadState : public EnumForGUI {
    ENUMERATION(UploadState, "de.sarvint.shell.upload", EnumForGUI)

public:
    static constexpr Ref UPLOADED{"UPLOADED"};
    static constexpr Ref UPLOADING{"UPLOADING"};
    static constexpr Ref FAILED{"FAILED"};
    static constexpr Ref QUEUED{"QUEUED"};
    static constexpr Ref SKIP{"SKIP"};
    static constexpr Ref BLOCKED{"BLOCKED"};
};

} // namespace sarvint
