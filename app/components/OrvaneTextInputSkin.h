#pragma once

#include "app/Namespace.h"
#include "platform/ui/text/TextInputSkin.h"

namespace orvane {

/// The text inputs of the forms: white, and in the font size of the labels beside them.
class OrvaneTextInputSkin : public TextInputSkin {
    REFLECT(OrvaneTextInputSkin, "de.tessiform.orvane.components", TextInputSkin)
public:
    OrvaneTextInputSkin();
};

} // namespace orvane
