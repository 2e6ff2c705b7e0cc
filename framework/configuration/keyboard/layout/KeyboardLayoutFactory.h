#pragma once

#include "framework/configuration/keyboard/layout/IKeyboardLayout.h"

namespace platform {
class XmlElement;
}

namespace sarvint {

struct KeyboardLayoutFactory {
    KeyboardLayoutFactory() = delete;

    /// From a `KeyboardLayout` element that holds `Row`s of `Key`s. The layout is in state 0 and has no name.
    static std::shared_ptr<IKeyboardLayout> fromResourceXML(const XmlElement& xml);
};

} // namespace sarvint
