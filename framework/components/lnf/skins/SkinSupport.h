#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Value.h"

#include <functional>

namespace platform {
class Label;
class UIComponent;
} // namespace platform

namespace sarvint {

/// The least that a control offers to the finger.
inline constexpr int TOUCH_SIZE_DP = 48;

/// A fill as it looks in the skin's state: darker under the pointer and more so while pressed, or lighter
/// when it is dark already.
Rgb shadedForState(const UIComponent& skin, Rgb fill);

/// Reports each change of the label's truncation, from its creation until it first leaves the stage.
void reportTruncation(Label& label, const Object* owner, std::function<void(bool)> report);

} // namespace sarvint
