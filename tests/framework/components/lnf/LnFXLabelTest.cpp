/*
 * Shows labels on a themed screen and checks the text left after truncation, the styles that come
 * from configured values, and the pixels drawn.
 */
#include "framework/components/lnf/LnFXLabel.h"

#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

// Looks only at the top 100 rows, so the image must be at least that high and the text near its
// top.
int countPixels(const QImage& image, bool (*matches)(QRgb))
{
    int count = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += matches(image.pixel(x, y));
    }
    return count;
}

TEST(XLabel, EachTruncatesWithItsOwnIndicator)
{
    ThemedScreen screen;
    const auto truncatedWith = [&](std::optional<QString> indicator) {
        const auto label = make<XLabel>(with::text("Far too long for so little room"), with::width(100),
                                        with::maxDisplayedLines(1));
        label->setTruncationIndicator(indicator);
        return screen.show(label)->displayedText();
    };
    EXPECT_TRUE(truncatedWith(" >>").endsWith(" >>"));
    // An empty indicator cuts the text without a mark, whereas no indicator at all brings back the
    // ellipsis.
    EXPECT_TRUE(truncatedWith("").trimmed().back().isLetter());
    EXPECT_TRUE(truncatedWith(std::nullopt).endsWith("…"));
}

TEST(LnFXLabel, ItsConfigurationReachesWhatItDraws)
{
    ThemedScreen screen(SCALE_2);
    screen.stage().setStyle("backgroundColor", 0xFFFFFF);
    const auto label = make<LnFXLabel>(with::text("HELLO"), with::color(0xFF0000),
                                       with::customFontSize("huge"), with::paddingLeftDP(3));
    screen.show(label);
    EXPECT_EQ(label->getStyle("fontSize"), 54);
    EXPECT_EQ(label->paddingLeft(), 6);
    EXPECT_GT(countPixels(screen.image(), [](QRgb pixel) { return pixel == 0xFFFF0000; }), 500);

    // White and pure red both have a red channel of 255, and so do their blends at the glyph
    // edges, so only the shadow can fall below 220.
    const auto shaded = [](QRgb pixel) { return qRed(pixel) < 220; };
    EXPECT_EQ(countPixels(screen.image(), shaded), 0);
    label->setShadowEnabled(true);
    EXPECT_GT(countPixels(screen.image(), shaded), 20);
}

} // namespace
