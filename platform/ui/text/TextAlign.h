#pragma once

#include <array>

namespace platform {

/// Text runs from left to right, so Start is Left and End is Right.
enum class TextAlign { Start, End, Left, Center, Right, Justify };
constexpr auto wordsOf(TextAlign)
{
    return std::array{"start", "end", "left", "center", "right", "justify"};
}
constexpr double shareBefore(TextAlign align)
{
    return std::array{0.0, 1.0, 0.0, 0.5, 1.0, 0.0}[static_cast<std::size_t>(align)];
}

} // namespace platform
