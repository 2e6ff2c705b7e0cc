/*
 * Checks a text area that wraps a text field: its colours, format, focus, resizing and removal.
 * Focus and resizing work over several frames, so the tests choose between stepping one frame and
 * settling the screen. The first group shows the area directly on a stage; the fixture at the end
 * places it in an application, where the focus and the soft keyboard behave differently. There the
 * application is also asked to revalidate.
 */
#include "framework/components/xtension/XTextArea.h"

#include "framework/shell/application/CustomViewNavigatorApplication.h"
#include "platform/runtime/time/Frames.h"
#include "platform/ui/text/SoftKeyboard.h"
#include "tests/support/ThemedScreen.h"

#include <set>

using namespace rig;

namespace {

std::set<Rgb> colorsOf(const Screen& screen, const DisplayObject& object)
{
    // The stage bounds serve as pixel coordinates of the screen image.
    const QImage image = screen.image().copy(object.stageBounds().toRect());
    std::set<Rgb> colors;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colors.insert(image.pixel(x, y) & 0xFFFFFF);
    }
    return colors;
}

// The dark text on green gives the colour checks two values that are easy to tell apart.
std::shared_ptr<XTextArea> makeArea()
{
    auto area = make<XTextArea>(with::fillWidth, with::text("HIH"), with::color(0x282828));
    area->setBackgroundColor(0x00FF00);
    area->setEditable(true);
    return area;
}

TEST(XTextArea, ShowsItsTextAndSelectionInTheColoursGiven)
{
    ThemedScreen screen(SCALE_2);
    const auto area = screen.show(makeArea());
    // The field itself writes in pure red, and a colour matrix filter turns that into the wanted
    // colour.
    EXPECT_EQ(area->textColor(), 0xFF0000);
    // color() must return the wanted colour and not the red of the field, or writing it back would
    // change the text.
    area->setColor(area->color());
    EXPECT_EQ(area->color(), 0x282828);
    const auto& filter = dynamic_cast<ColorMatrixFilter&>(*area->textField()->filters().at(0));
    // This is the row for the red channel, with the offset last. Red text gives 255 - 215 = 40,
    // which is 0x28. White gives 255 - 215 + 195 = 235, which is 0xEB, and black gives 255.
    EXPECT_THAT(filter.parameters()[0], ElementsAre(-215.0 / 255, (0xEB - 0x28) / 255.0, 0, 0, 255));
    EXPECT_THAT(colorsOf(screen, *area), testing::IsSupersetOf({0x282828, 0x00FF00}));

    screen.key(Qt::Key_Tab); // selects all
    const auto selected = colorsOf(screen, *area);
    EXPECT_THAT(selected, testing::IsSupersetOf({BasicsColorTheme::ORANGE, BasicsColorTheme::WHITE}));
    EXPECT_FALSE(selected.contains(0x282828));
}

TEST(XTextArea, NeedsNoFilterOnIOS)
{
    // Set before the area is created, since the system decides whether the filter is used.
    Device::current().os = "iPhone OS 6.1 iPhone5,2";
    ThemedScreen screen(SCALE_2);
    const auto area = screen.show(makeArea());
    EXPECT_THAT(area->textField()->filters(), IsEmpty());
    EXPECT_EQ(area->color(), 0x282828);
    EXPECT_THAT(colorsOf(screen, *area), Contains(0x282828));
}

TEST(XTextArea, KeepsTheHeightThatItWasBuiltWithAndTheFormatThatItIsGiven)
{
    ThemedScreen screen;
    const auto area = makeArea();
    // Measured before the font grows, because the area must keep this height although the text
    // becomes taller than 60.
    const double oneLine = area->currentTextHeight();
    area->setFontSize(60);
    area->setItalic(true);
    area->setBold(true);
    area->setColor(0x0000FF);
    screen.show(area);
    EXPECT_EQ(area->height(), oneLine);
    EXPECT_FALSE(area->underline());

    // The first text is the one already there and the second replaces it; the format must hold
    // after both.
    for (const char* text : {"HIH", "new"}) {
        area->setText(text);
        screen.settle();
        EXPECT_GT(area->currentTextHeight(), 60) << text;
        EXPECT_TRUE(area->textField()->textFormat().italic) << text;
        EXPECT_TRUE(area->textField()->textFormat().bold) << text;
        EXPECT_THAT(colorsOf(screen, *area), Contains(0x0000FF)) << text;
    }
}

TEST(XTextArea, ReportsWhatIsTyped)
{
    ThemedScreen screen;
    const auto area = screen.show(makeArea());
    QStringList heard;
    area->addEventListener(XTextArea::TEXT_LENGTH_CHANGED,
                           [&] { heard << QString::number(area->textLength()); });
    area->addEventListener(XTextArea::VALUE_COMMIT, [&] { heard << area->text(); });

    area->setFocus();
    // A requested focus arrives with the next frame, so typing has to wait for the step below.
    EXPECT_FALSE(area->textField()->hasFocus());
    stepFrame();
    screen.type("ab");
    // Disabling the area commits its value. The three letters grow to 4 and then 5, and the commit
    // is heard last.
    area->setEnabled(false);
    EXPECT_FALSE(area->editable());
    EXPECT_THAT(heard, ElementsAre("4", "5", "HIHab"));
}

TEST(XTextArea, TakesAFocusThatIsAskedForBeforeItHasItsSize)
{
    ThemedScreen screen;
    const auto area = makeArea();
    screen.stage().addElement(area);
    // The area has not been laid out yet, so the request must be kept until it has been.
    area->setFocus();
    screen.settle();
    EXPECT_TRUE(area->textField()->hasFocus());
}

TEST(XTextArea, HidesThroughABurstOfResizesAndGivesTheFocusBack)
{
    ThemedScreen screen;
    const auto area = screen.show(makeArea());
    TextField& field = *area->textField();
    screen.tap(field);

    // Each new size arrives before the field has returned from the last one, so it stays hidden
    // throughout the burst.
    for (const double width : {400, 350, 300}) {
        screen.stage().setActualSize({width, 500});
        stepFrame();
        EXPECT_FALSE(field.isShowing());
    }
    // One frame without a new size is enough to show the field again, at the last width. The focus
    // follows by the time the screen has settled.
    stepFrame();
    EXPECT_TRUE(field.isShowing());
    EXPECT_EQ(field.width(), 300);

    screen.settle();
    EXPECT_TRUE(field.hasFocus());
    EXPECT_TRUE(SoftKeyboard::instance().isRequested());
    // Once the size is stable, the area must stop asking for frames.
    EXPECT_FALSE(Frames::instance().isFramePending());
}

TEST(XTextArea, LetsGoOfItsFieldOnRemovalUnlessToldToWaitForDestroy)
{
    ThemedScreen screen;
    const auto automatic = screen.show(makeArea());
    const auto manual = screen.show(makeArea());
    manual->setAutoDestroy(false);
    // Leaves a resize under way, so that the removal also has to end the work that is still
    // waiting for a frame.
    screen.stage().setActualSize({300, 500});
    screen.stage().removeAllElements();
    EXPECT_FALSE(automatic->textField()->parent());
    EXPECT_TRUE(manual->textField()->parent());

    // With autoDestroy off, removal keeps the field attached, and whoever removed the area has to
    // call this.
    manual->destroy();
    EXPECT_FALSE(manual->textField()->parent());
    screen.settle();
    EXPECT_FALSE(Frames::instance().isFramePending());
}

class XTextAreaInShell : public testing::Test {
protected:
    // Counts the requests for revalidation and does not pass them on to the base class.
    struct CountingApplication : CustomViewNavigatorApplication {
        void invalidateProperties() override { ++revalidations; }
        int revalidations = 0;
    };

    // Runs after the members below are initialised, so the application is already on the screen.
    // The tap gives each test an area that has the focus.
    XTextAreaInShell()
    {
        app->addElement(area);
        screen.settle();
        screen.tap(*area);
    }

    // The order of these members matters: the application is shown on the screen while it is being
    // initialised.
    ThemedScreen screen;
    std::shared_ptr<CountingApplication> app = screen.show(std::make_shared<CountingApplication>());
    std::shared_ptr<XTextArea> area = makeArea();
    SoftKeyboard& keyboard = SoftKeyboard::instance();
};

TEST_F(XTextAreaInShell, KeepsTheFocusThroughAResizeAndLosesItWithTheSoftKeyboard)
{
    screen.resize({400, 500});
    EXPECT_TRUE(area->textField()->hasFocus());

    keyboard.setShown(true);
    // Closing the soft keyboard takes the focus away but leaves the field on display.
    keyboard.setShown(false);
    screen.settle();
    EXPECT_TRUE(area->textField()->isShowing());
    EXPECT_FALSE(area->textField()->hasFocus());
}

TEST_F(XTextAreaInShell, LeavesADismissedKeyboardDismissedThoughAResizeIsUnderWay)
{
    keyboard.setShown(true);
    screen.stage().setActualSize({400, 500});
    // One frame puts the resize in progress without completing it. The dismissal that follows must
    // win over giving the focus back at the end.
    stepFrame();
    keyboard.setShown(false);
    screen.settle();
    EXPECT_TRUE(area->textField()->isShowing());
    EXPECT_FALSE(area->textField()->hasFocus());
    EXPECT_FALSE(keyboard.isRequested());
}

TEST_F(XTextAreaInShell, HasTheApplicationRevalidateWhenItLeavesUnderTheSoftKeyboard)
{
    const auto manual = makeArea();
    manual->setAutoDestroy(false);
    app->addElement(manual);
    screen.settle();
    keyboard.setShown(true);
    const int before = app->revalidations;
    // The first area is destroyed by its removal and causes one revalidation. The manual one adds
    // nothing when removed and causes its own in destroy().
    area->removeFromParent();
    manual->removeFromParent();
    EXPECT_EQ(app->revalidations, before + 1);

    manual->destroy();
    EXPECT_EQ(app->revalidations, before + 2);
}

} // namespace
