#pragma once

#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "platform/runtime/system/Device.h"
#include "tests/support/Screen.h"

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
        ColorProvider::setup(std::make_shared<BasicsColorTheme>());
        resize(Device::current().screenSize);
    }
};

} // namespace rig
