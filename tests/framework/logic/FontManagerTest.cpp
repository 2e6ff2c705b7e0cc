/*
 * Checks the conversion between density-independent units and pixels, the font sizes per id, and
 * the step from size to height and back. Results depend on the current device, which is shared
 * state, so the first two cases set a screen before anything else; the last takes its limits from
 * the device in force.
 */
#include "framework/logic/FontManager.h"

#include "platform/runtime/system/Device.h"
#include "tests/support/Testing.h"

#include <climits>

using namespace rig;
using namespace sarvint;

TEST(FontManager, RoundsHalvesUpwardAndLeavesOtherValuesAlone)
{
    ASSERT_TRUE(Device::current().setScreen("1128x1504@400")); // 4.7 inches, so the scale is 2.5
    // 1 gives 2.5 and so 3, while -1 gives -2.5 and so -2: halves go up, not away from zero. -1.1
    // gives -2.75, which is no half and goes to -3.
    EXPECT_EQ(FontManager::DPtoPX(1), 3);
    EXPECT_EQ(FontManager::DPtoPX(-1), -2);
    EXPECT_EQ(FontManager::DPtoPX(-1.1), -3);
    EXPECT_EQ(FontManager::DPtoPX(qQNaN()), 0);
    EXPECT_EQ(FontManager::PXtoDP(6.25), 3);
    EXPECT_EQ(FontManager::DPtoPX(Value(3)), Value(8));
    EXPECT_EQ(FontManager::OLDPXtoDP(2.5e12), Value(1e12));

    // Text is neither converted nor rejected, even if it spells a number; it comes back as it is
    // and is logged.
    const LogCapture log;
    EXPECT_EQ(FontManager::DPtoPX("10"), Value("10"));
    EXPECT_EQ(FontManager::PXtoDP(nullptr), Value());
    EXPECT_THAT(log.lines(), ElementsAre("debug: DPtoPX in=10", "debug: PXtoDP in=null"));
}

TEST(FontManager, ScalesTheSizesToTheDevice)
{
    ASSERT_TRUE(Device::current().setScreen("640x1136@326"));
    // Ids are matched with their case: "Huge" and the empty id get the normal size.
    const std::pair<const char*, int> sizes[]{{"tiny", 17},   {"small", 26}, {"normal", 35}, {"large", 42},
                                              {"larger", 45}, {"huge", 52},  {"h1", 38},     {"h2", 42},
                                              {"h3", 45},     {"Huge", 35},  {"", 35}};
    for (const auto& [id, size] : sizes)
        EXPECT_EQ(FontManager::getFontSizeForId(id), size) << id;
    EXPECT_EQ(FontManager::MIN_TEXT_SIZE(), 19);
    EXPECT_EQ(FontManager::MAX_TEXT_SIZE(), 107);
    EXPECT_EQ(FontManager::getFontSizeForIdFor("huge", 100), 148);
    EXPECT_EQ(FontManager::getH3FontSizeFor(15), 19);
}

TEST(FontManager, GoesFromSizeToHeightAndBack)
{
    const int smallest = FontManager::MIN_TEXT_SIZE();
    const int largest = FontManager::MAX_TEXT_SIZE();
    const auto heightOf = FontManager::getFontHeightForSize;
    EXPECT_GT(heightOf(smallest), smallest);
    EXPECT_EQ(heightOf(0), heightOf(smallest));
    EXPECT_EQ(heightOf(1000), heightOf(largest));

    // Starts one above the smallest height, because sizes below the minimum are clamped and size -
    // 1 would give the same height there. The result is the smallest size that reaches the height.
    for (int height = heightOf(smallest) + 1; height <= heightOf(largest); ++height) {
        const int size = FontManager::getMaximumFontSizeForHeight(height);
        EXPECT_GE(heightOf(size), height);
        EXPECT_LT(heightOf(size - 1), height);
    }
    for (const int outOfReach : {heightOf(largest) + 1, -1000, INT_MIN, INT_MAX})
        EXPECT_EQ(FontManager::getMaximumFontSizeForHeight(outOfReach), 0);
}
