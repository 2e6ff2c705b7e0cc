#pragma once

#include "platform/runtime/system/Device.h"
#include "tests/support/Screen.h"
#include "tests/support/Themed.h"

namespace rig {

using namespace sarvint;

// Screens whose diagonal makes the font scale a round number.
inline constexpr auto SCALE_1 = "451x602@160";
inline constexpr auto SCALE_1_5 = "677x903@240";
inline constexpr auto SCALE_2 = "902x1204@320";

/// The screen for the framework's controls: the base theme is set up, and a DP has a known size.
class ThemedScreen : public Screen {
public:
    explicit ThemedScreen(const char* device = SCALE_1)
    {
        EXPECT_TRUE(Device::current().setScreen(device));
        setUpBaseTheme();
        resize(Device::current().screenSize);
    }
};

} // namespace rig
