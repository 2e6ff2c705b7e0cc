#pragma once

#include "platform/runtime/time/Clock.h"

#include <array>

namespace platform {

/// What an action bar does that stays in its place while the screens slide.
enum class ActionBarTransitionMode { Fade, None };
constexpr auto wordsOf(ActionBarTransitionMode)
{
    return std::array{"fade", "none"};
}

/// One screen pushes the other out sideways. Without a duration the change is immediate.
struct ViewTransition {
    enum class Direction { Left, Right };

    Direction direction = Direction::Left;
    Milliseconds duration = 300ms;
    /// Whether the action bar slides with the screens.
    bool transitionControlsWithContent = false;
    ActionBarTransitionMode actionBarTransitionMode = ActionBarTransitionMode::Fade;

    bool operator==(const ViewTransition&) const = default;
};

} // namespace platform
