#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Value.h"

namespace platform {
class UIComponent;
}

namespace sarvint {

/// Converts between density-independent units (DP) and pixels, and gives the font sizes, all by the device's
/// font scale. Sizes and heights are in pixels.
class FontManager {
public:
    static constexpr auto SIZE_ID_TINY = "tiny";
    static constexpr auto SIZE_ID_SMALL = "small";
    static constexpr auto SIZE_ID_NORMAL = "normal";
    static constexpr auto SIZE_ID_LARGE = "large";
    static constexpr auto SIZE_ID_LARGER = "larger";
    static constexpr auto SIZE_ID_HUGE = "huge";
    static constexpr auto SIZE_ID_H1 = "h1";
    static constexpr auto SIZE_ID_H2 = "h2";
    static constexpr auto SIZE_ID_H3 = "h3";

    /// Reaches from the highest accent to the lowest descender.
    static constexpr auto FONT_HEIGHT_MEASUREMENT_TEXT = "Üj_Â";

    FontManager() = delete;

    // Rounded to the nearest whole number, halves upward. NaN gives 0.
    static int DPtoPX(double value);
    static int PXtoDP(double value);
    // What is no number, such as "50%" or null, comes back as it is.
    static Value DPtoPX(const Value& value);
    static Value PXtoDP(const Value& value);
    /// As PXtoDP, but the result need not fit an int.
    static Value OLDPXtoDP(const Value& value);

    static int getTinyFontSize() { return getFontSizeForId(SIZE_ID_TINY); }
    static int getSmallFontSize() { return getFontSizeForId(SIZE_ID_SMALL); }
    static int getNormalFontSize() { return getFontSizeForId(SIZE_ID_NORMAL); }
    static int getLargeFontSize() { return getFontSizeForId(SIZE_ID_LARGE); }
    static int getLargerFontSize() { return getFontSizeForId(SIZE_ID_LARGER); }
    static int getHugeFontSize() { return getFontSizeForId(SIZE_ID_HUGE); }
    static int getH1FontSize() { return getFontSizeForId(SIZE_ID_H1); }
    static int getH2FontSize() { return getFontSizeForId(SIZE_ID_H2); }
    static int getH3FontSize() { return getFontSizeForId(SIZE_ID_H3); }
    /// An unknown id gives the normal size.
    static int getFontSizeForId(QAnyStringView id);
    static void applyCustomFontSize(QAnyStringView id, UIComponent& component);

    // The same steps from another base than the normal size.
    static int getFontSizeForIdFor(QAnyStringView id, int baseSize);
    static int getH1FontSizeFor(int size);
    static int getH2FontSizeFor(int size);
    static int getH3FontSizeFor(int size);

    // The range of sizes whose height is known.
    static int MIN_TEXT_SIZE();
    static int MAX_TEXT_SIZE();
    /// A size outside the range counts as the nearest inside it.
    static int getFontHeightForSize(int size);
    /// The smallest size that is at least this high; 0 when there is none near it.
    static int getMaximumFontSizeForHeight(int height);
};

} // namespace sarvint
