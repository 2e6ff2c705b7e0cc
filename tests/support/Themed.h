#pragma once

#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "tests/support/Testing.h"

namespace rig {

inline void setUpBaseTheme()
{
    sarvint::ColorProvider::setup(std::make_shared<sarvint::BasicsColorTheme>());
}

/// A fixture with the base theme set up, as everything needs it that is a task: its states have colours.
class Themed : public testing::Test {
protected:
    Themed() { setUpBaseTheme(); }
};

} // namespace rig
