#pragma once

#include "app/Namespace.h"
#include "framework/components/lnf/LnFXImageButton.h"

namespace orvane {

/// An image button whose icon keeps its usual size, however large the place is that takes the tap.
Made<LnFXImageButton> iconButton(const char* icon, HorizontalAlign align = HorizontalAlign::Center);

} // namespace orvane
