#pragma once

#include "framework/logic/basics/enums/EnumForGUI.h"

namespace sarvint {

/// What a popup is for, which decides how its header looks and reads.
class PopupMessageType : public EnumForGUI {
    ENUMERATION(PopupMessageType, "de.sarvint.shell.popup", EnumForGUI)

public:
    static constexpr Ref WARNING{"WARNING"};
    static constexpr Ref ERROR{"ERROR"};
    static constexpr Ref INFO{"INFO"};
    /// Only the plug-ins, on the popup's background.
    static constexpr Ref EMPTY{"EMPTY"};
    /// Only the plug-ins, over the whole screen.
    static constexpr Ref TRANSPARENT{"TRANSPARENT"};
    static constexpr Ref MEDIA_AUDIO{"MEDIA_AUDIO"};
    static constexpr Ref MEDIA_VIDEO{"MEDIA_VIDEO"};
    static constexpr Ref MEDIA_IMAGE{"MEDIA_IMAGE"};
};

} // namespace sarvint
