/*
 * Tests how a ViewNavigator creates, slides, frees and restores its views, with two plain coloured
 * pages as subjects. Each page writes its class and data to the shared list when it is set up, so
 * a test can tell which views were really made and in what order. The fixture prepares the
 * application but does not show it: a test calls start(), or puts the application on the stage
 * itself, before it asks for page(). Time passes only where a test calls advance() or settle().
 */
#include "platform/ui/navigation/Snapshot.h"
#include "platform/ui/navigation/SplashScreen.h"
#include "platform/ui/navigation/ViewNavigatorApplication.h"
#include "tests/support/Screen.h"

using namespace rig;

namespace {

QStringList staged;

// A page in one flat colour, so that a single pixel tells which view is on show. Its control fills
// it, which makes a tap anywhere on the page a counted click, and it can take the focus by Tab.
class Page : public View {
public:
    explicit Page(Rgb color)
    {
        setStyle("backgroundColor", color);
        setStates({{PORTRAIT}, {LANDSCAPE}});
        addElement(make<UIComponent>(into(control), with::fill, with::tabEnabled(true),
                                     on(MouseEvent::CLICK, this, [this] { ++clicks; })));
        addEventListener(PREINITIALIZE, this,
                         [this] { staged << classType().simpleName() + ' ' + data().toString(); });
    }

    std::shared_ptr<UIComponent> control;
    int clicks = 0;
};

struct Red : Page {
    REFLECT(Red, "test", View)
public:
    Red() : Page(0xFF0000) {}
};

struct Blue : Page {
    REFLECT(Blue, "test", View)
public:
    Blue() : Page(0x0000FF) {}
};

class ViewNavigatorTest : public testing::Test {
protected:
    ViewNavigatorTest()
    {
        application->setFirstViewClass(typeOf<Red>());
        application->actionBar().setActionContent(
            {make<UIComponent>(into(headerControl), with::tabEnabled(true))});
    }

    ViewNavigator& start()
    {
        screen.show(application);
        return *application->navigator();
    }
    // The cast holds because the tests push nothing but Red and Blue. The reference goes with its
    // view, so ask again after each navigation.
    Page& page() const { return static_cast<Page&>(*application->navigator()->activeView()); }

    Screen screen;
    std::shared_ptr<ViewNavigatorApplication> application = std::make_shared<ViewNavigatorApplication>();
    std::shared_ptr<UIComponent> headerControl;
};

} // namespace

TEST_F(ViewNavigatorTest, FreesACoveredScreenAndMakesItAnewWithItsData)
{
    auto& navigator = start();
    // Weak handles let the test see that the navigator really lets go of a covered or popped view.
    const Weak<View> first = &page();
    first->setData("kept");

    navigator.pushView(typeOf<Blue>(), 7, "context");
    screen.settle();
    const Weak<View> second = &page();
    EXPECT_FALSE(first);
    EXPECT_EQ(navigator.context(), "context");

    navigator.popView();
    navigator.popView(); // the last screen stays
    screen.settle();
    EXPECT_FALSE(second);
    // The first Red was freed, so popping Blue makes a second one, which gets the data "kept" that
    // was set on the first.
    EXPECT_THAT(staged, ElementsAre("Red null", "Blue 7", "Red kept"));
    EXPECT_EQ(page().stageBounds(), QRectF(0, 72, 540, 888));
}

TEST_F(ViewNavigatorTest, SlidesWithoutTakingInputAndThenRests)
{
    auto& navigator = start();
    page().control->setFocus();
    navigator.pushView(typeOf<Blue>());
    advance(100ms);
    // In the middle of the slide the old page is still at the left edge while the new one has come
    // in at the right.
    EXPECT_EQ(screen.pixel(5, 500), 0xFF0000);
    EXPECT_EQ(screen.pixel(535, 500), 0x0000FF);

    // The tap lands where Blue already shows, yet neither it nor the Tab key may have an effect
    // before the slide ends.
    screen.tapAt({535, 500});
    screen.key(Qt::Key_Tab);
    screen.settle();
    EXPECT_EQ(page().clicks, 0);
    EXPECT_EQ(screen.stage().focusManager().focus(), nullptr);
    EXPECT_THAT(screen.all<Snapshot>(), IsEmpty());
    // No timer is left once the slide is over, so an idle application has nothing to wake up for.
    EXPECT_FALSE(Clock::instance().nextDue());

    screen.key(Qt::Key_Tab);
    EXPECT_TRUE(page().control->hasFocus());
    screen.key(Qt::Key_Tab);
    EXPECT_TRUE(headerControl->hasFocus());
}

TEST_F(ViewNavigatorTest, KeepsTheOrderOfOperationsFromAnEventAndDuringASlide)
{
    auto& navigator = start();
    int completed = 0;
    navigator.addEventListener(ViewNavigator::VIEW_CHANGE_COMPLETE, [&] { ++completed; });
    // Navigates from inside the click of a page that popAll() itself removes.
    page().control->addEventListener(MouseEvent::CLICK, [&] {
        navigator.popAll();
        navigator.pushView(typeOf<Red>(), 1);
        navigator.pushView(typeOf<Blue>(), 2);
    });
    screen.tap(page());
    advance(100ms);
    navigator.replaceView(typeOf<Blue>(), 3);
    navigator.pushView(typeOf<Red>(), 4);
    navigator.popView();
    screen.settle();

    // Views that are covered or popped before their turn to show are never made, so Red 1 and Red
    // 4 are missing here. The stack still counts Red 1, which with Blue 3 gives the length of 2.
    EXPECT_THAT(staged, ElementsAre("Red null", "Blue 2", "Blue 3"));
    EXPECT_EQ(navigator.length(), 2);
    // Six operations end in two changes: the three from the click make one, the three during its
    // slide the other.
    EXPECT_EQ(completed, 2);
}

TEST_F(ViewNavigatorTest, PopsOnceForEachBackKeyThatNobodyHasUsed)
{
    auto& navigator = start();
    for (int count = 0; count < 2; ++count)
        navigator.pushView(typeOf<Blue>());
    screen.settle();

    // Presses the back key while one listener refuses it, and tells whether the three views are
    // still there. The listener goes again afterwards, so that each stage is tested alone: the key
    // event at the focused control, then the view's own back event, then the removal.
    const auto refusedBy = [&](EventDispatcher& source, auto type) {
        const auto listener = source.addEventListener(type, [](Event& event) { event.preventDefault(); });
        screen.key(Qt::Key_Back);
        source.removeEventListener(listener);
        return navigator.length() == 3;
    };
    page().control->setFocus();
    ASSERT_TRUE(refusedBy(*page().control, KeyboardEvent::KEY_DOWN));
    ASSERT_TRUE(refusedBy(page(), View::BACK_KEY_PRESSED));
    ASSERT_TRUE(refusedBy(page(), ViewRemovalEvent::REMOVING));

    // The length drops at once, not at the end of the slide. The third press finds only the last
    // view, which stays, and the application does not quit either.
    for (const int length : {2, 1, 1}) { // without waiting for the slides
        screen.key(Qt::Key_Back);
        EXPECT_EQ(navigator.length(), length);
    }
    EXPECT_FALSE(Runtime::instance().exitStatus());
}

TEST_F(ViewNavigatorTest, TurnsTheApplicationAndItsScreensWithTheStage)
{
    auto& navigator = start();
    EXPECT_EQ(page().currentState(), PORTRAIT);
    screen.resize({700, 400});
    EXPECT_EQ(application->currentState(), LANDSCAPE);
    EXPECT_EQ(page().currentState(), LANDSCAPE);

    // A view made after the turn must start in the state of the stage, not in the one the
    // application began with.
    navigator.pushView(typeOf<Blue>());
    screen.settle();
    EXPECT_EQ(page().currentState(), LANDSCAPE);
}

TEST_F(ViewNavigatorTest, StartsBehindTheSplashScreenWhichStaysForItsMinimumTime)
{
    auto splash = std::make_shared<SplashScreen>(std::vector<SplashScreen::ImageSource>());
    splash->setMinimumDisplayTime(1500ms);
    const Weak<SplashScreen> shown = splash;
    application->setSplashScreen(std::move(splash));
    application->showSplashScreen(screen.stage());
    // Index 0 puts the application beneath the splash screen that is already on the stage.
    screen.stage().addElementAt(application, 0);

    advance(1400ms);
    screen.tapAt({100, 500});
    screen.key(Qt::Key_Tab);
    EXPECT_EQ(screen.pixel(100, 500), 0x000000);
    EXPECT_EQ(page().clicks, 0);
    EXPECT_FALSE(page().control->hasFocus());

    // 1400 + 400 = 1800 ms is past the minimum of 1500 and leaves time for the fade. The splash
    // screen was moved into the application, so nothing in the test keeps it alive.
    advance(400ms);
    EXPECT_FALSE(shown);
    screen.key(Qt::Key_Tab);
    EXPECT_TRUE(page().control->hasFocus());
}

TEST_F(ViewNavigatorTest, DrawsNothingBehindTheSplashScreenUntilItFades)
{
    auto splash = std::make_shared<SplashScreen>(std::vector<SplashScreen::ImageSource>());
    splash->setMinimumDisplayTime(1500ms);
    application->setSplashScreen(std::move(splash));
    application->showSplashScreen(screen.stage());
    screen.stage().addElementAt(application, 0);
    // Creates the first view now, so that page() has something to hang the counting filter on.
    screen.stage().validateNow();
    const auto filter = std::make_shared<CountingFilter>();
    page().setFilters({filter});

    advance(1400ms);
    screen.settle();
    EXPECT_EQ(filter->runs, 0);
    EXPECT_EQ(screen.pixel(100, 500), 0x000000);

    advance(200ms); // half way through the fade
    // Red over black changes only the top byte, so comparing the whole numbers is enough: an even
    // mix is about 0x7F0000, between the two limits.
    EXPECT_THAT(screen.pixel(100, 500),
                testing::AllOf(testing::Gt(0x000000), testing::Lt(0xFF0000))); // red through the black
    EXPECT_GT(filter->runs, 0);
}
