/*
 * Checks how a label breaks, cuts and measures its text, and how its size moves what stands below
 * it. Expected line breaks at a width of 200 are written out, while heights are compared with that
 * of a single line, measured in the same test.
 */
#include "platform/ui/controls/Label.h"

#include "tests/support/Screen.h"

namespace rig {
namespace {

const QString FOX = "The quick brown fox jumps over the lazy dog";

TEST(Label, WrapsToTheWidthItIsGivenAndPushesItsNeighbourDown)
{
    Screen screen;
    std::shared_ptr<Label> label, below;
    const auto column = screen.show(make<VGroup>(with::width(530))
                                        .holding({
                                            make<Label>(into(label), with::fillWidth, with::text(FOX)),
                                            make<Label>(into(below), with::text("<b>plain</b>")),
                                        }));
    const double lineHeight = label->height();
    EXPECT_EQ(label->numLines(), 1);
    // Markup in the text is shown as it stands.
    EXPECT_EQ(below->displayedText(), "<b>plain</b>");

    column->setWidth(200);
    screen.settle();
    EXPECT_EQ(label->displayedText(), "The quick brown\nfox jumps over the\nlazy dog");
    EXPECT_EQ(below->y(), 3 * lineHeight);

    column->setWidth(530);
    screen.settle();
    EXPECT_EQ(below->y(), lineHeight);
}

TEST(Label, TruncatesAtItsLineLimitOrItsHeight)
{
    // A limit of -1 leaves the cut to the height, while 0 shows all three lines even at height 70.
    // Explicit breaks only at the text's own line ends, so FOX is one line cut to the width.
    // "\r\n" is one break, an empty line counts towards the limit, and a line end at the very end
    // adds no line.
    const struct {
        QString text;
        int limit;
        double height;
        LineBreak lineBreak;
        QString shown;
    } cases[] = {
        {FOX, 1, AUTO, LineBreak::ToFit, "The quick brown…"},
        {FOX, -1, 70, LineBreak::ToFit, "The quick brown\nfox jumps over t…"},
        {FOX, 0, 70, LineBreak::ToFit, "The quick brown\nfox jumps over the\nlazy dog"},
        {FOX + "\nend", 3, AUTO, LineBreak::Explicit, "The quick brown…\nend"},
        {"one\r\n\ntwo\nthree", 3, AUTO, LineBreak::ToFit, "one\n\ntwo…"},
        {"one\ntwo\n", 2, AUTO, LineBreak::ToFit, "one\ntwo"},
        {FOX.repeated(100'000), 1, AUTO, LineBreak::ToFit, "The quick brown…"},
        {"", 1, AUTO, LineBreak::ToFit, ""},
    };
    Screen screen;
    for (const auto& [text, limit, height, lineBreak, shown] : cases) {
        const auto label =
            screen.show(make<Label>(with::text(text), with::width(200), with::height(height),
                                    with::maxDisplayedLines(limit), with::style("lineBreak", lineBreak)));
        EXPECT_EQ(label->displayedText(), shown);
        EXPECT_EQ(label->isTruncated(), shown.contains("…"));
    }
}

TEST(Label, AnnouncesOnlyTruncationThatLasts)
{
    Screen screen;
    // FOX takes three lines at a width of 200, just what the limit allows, so nothing may be
    // announced for the first layout. At 100 it needs more, and that is told once.
    const auto label = make<Label>(with::text(FOX), with::fillWidth, with::maxDisplayedLines(3));
    int notices = 0;
    label->addEventListener(Label::IS_TRUNCATED_CHANGED, [&] { ++notices; });
    const auto column = screen.show(make<VGroup>(with::width(200)).holding({label}));
    EXPECT_EQ(notices, 0);

    column->setWidth(100);
    screen.settle();
    EXPECT_EQ(notices, 1);
}

TEST(Label, ShrinksToItsLongestLineBelowAMaximumWidth)
{
    Screen screen;
    const auto label = screen.show(make<Label>(with::text(FOX), with::maxWidth(210)));
    EXPECT_EQ(label->numLines(), 3);
    EXPECT_LT(label->width(), 210);

    // The label had shrunk to its text, so it must measure from the new maximum and not from its
    // present width.
    label->setMaxWidth(530);
    screen.settle();
    EXPECT_EQ(label->numLines(), 1);
}

} // namespace
} // namespace rig
