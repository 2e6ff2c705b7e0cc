#pragma once

#include "framework/components/lnf/LnFXTextArea.h"

namespace sarvint {

/// A class of its own only so that it has a configuration of its own: one line, without wrapping.
class LnFXTextField : public LnFXTextArea {
    REFLECT(LnFXTextField, "de.sarvint.components.lnf", LnFXTextArea)
};

} // namespace sarvint
