/*
 * Drives the message list of a running app against a development server: fetches and their time
 * limit, failed fetches, opening a message, and edit mode with its selection. The fixture starts
 * an app for each test, and its helpers read the state off the screen, so a running colour
 * animation stands for a fetch under way and a visible action bar for edit mode. Tests push the
 * clock past the limit between fetches, and hold, drop or replace replies of the server to catch
 * the states in between. Others compare pixels of the window after rows were deselected, deleted
 * or laid out anew.
 */
#include "app/components/MessageBubble.h"
#include "app/views/EditAccountView.h"
#include "app/views/MessageDetailView.h"
#include "app/views/MessageListView.h"
#include "framework/communication/push/PushService.h"
#include "framework/components/lnf/LnFXActionBar.h"
#include "framework/components/lnf/LnFXImageButton.h"
#include "platform/runtime/time/Frames.h"
#include "platform/ui/containers/DataGroup.h"
#include "tests/app/RunningApp.h"

#include <numeric>

using namespace rig;
using namespace orvane;

namespace {

class MessageList : public testing::Test {
protected:
    // The values are the positions of the buttons among the image buttons on the screen, and tap()
    // uses them as an index. Their order must therefore follow the order on the screen: Delete is
    // 3.
    enum EditButton { Confirm, MarkRead, MarkUnread, Delete };

    List& list() { return app.on<MessageListView>()->messageList(); }
    MessageBubble& bubble(const QString& title) { return *app.screen.find(title).ancestor<MessageBubble>(); }
    bool isEditing() { return !app.screen.all<LnFXActionBar>().empty(); }
    void tap(EditButton button) { app.tap(*app.screen.all<LnFXImageButton>().at(button)); }
    bool isBusy() { return !app.screen.all<ColorAnimation>().empty(); }
    // One millisecond beyond the limit, so that the next fetch goes out whether the limit itself
    // still counts as too early or not.
    void letTheNextFetchBeAllowed() { advance(MessageListView::MIN_GET_MESSAGE_TIME_TO_LAST + 1ms); }

    // Gives a copy of the first message with that title, or nothing if there is none. Callers that
    // read a field straight from the result rely on the message being there.
    std::optional<devserver::Message> onServer(const std::string& title)
    {
        const auto messages = app.server.account(DEMO_USER)->messages;
        const auto found = std::ranges::find(messages, title, &devserver::Message::title);
        return found == messages.end() ? std::nullopt : std::optional(*found);
    }

    RunningApp app;
};

TEST_F(MessageList, FetchesAgainOnAPushAndThenWantsNoFrames)
{
    app.enterDemoAccount();
    letTheNextFetchBeAllowed();
    app.server.deliver(DEMO_USER, {"Fresh", "News"});
    EXPECT_TRUE(app.awaitText("Fresh"));
    // A frame that is still wanted once the news is shown would mean that something goes on
    // animating on an idle screen.
    EXPECT_FALSE(Frames::instance().isFramePending());
}

TEST_F(MessageList, APushThatIsHeldBackFetchesOnceTheLimitAllowsAndAFloodFetchesOnce)
{
    int pushes = 0;
    PushService::instance().addEventListener(PushEvent::TYPE_NOTIFICATION, [&pushes](PushEvent& event) {
        pushes += event.kind() == PushEvent::KIND_NOTIFICATION_RECEIVED;
    });
    // Without frames, which would move the clock while a fetch runs.
    const auto deliver = [&](std::initializer_list<std::string> titles) {
        // Counts from the present total, so that a call waits for just its own pushes: if two have
        // come before, the four of the flood are in when the total is 6.
        const int before = pushes;
        for (const std::string& title : titles)
            app.server.deliver(DEMO_USER, {title, "News"});
        ASSERT_TRUE(waitUntil([&] { return pushes == before + int(titles.size()); }));
    };
    app.enterDemoAccount();
    letTheNextFetchBeAllowed();
    deliver({"First"});
    ASSERT_TRUE(app.awaitText("First"));
    // 300 ms after the fetch for "First" the next push falls inside the limit. It must be held
    // back, not dropped: "Second" appears later without another push.
    advance(300ms);
    deliver({"Second"});
    EXPECT_FALSE(isBusy());
    letTheNextFetchBeAllowed();
    EXPECT_TRUE(app.awaitText("Second"));

    letTheNextFetchBeAllowed();
    app.server.intercept("messages/get", {.hold = true});
    deliver({"Flood 1", "Flood 2", "Flood 3", "Flood 4"});
    // The fourth request: one on entering the account, one each for "First" and "Second", and this
    // one for the flood. Its reply is held at the server.
    app.awaitRequest("messages/get", 4);
    app.server.releaseReplies();
    app.awaitResult();
    letTheNextFetchBeAllowed();
    // The pushes that met the running fetch are made up for together by one more fetch, the fifth,
    // and not by one fetch each.
    app.awaitRequest("messages/get", 5);
    EXPECT_TRUE(app.awaitText("Flood 4"));
    // Ten times the limit would give a further fetch that was still due the time to start. The
    // count of 5 below shows that none was.
    advance(10 * MessageListView::MIN_GET_MESSAGE_TIME_TO_LAST);
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(app.server.requests("messages/get").size(), 5u);
}

TEST_F(MessageList, DropsAFetchThatComesWhileOneRunsOrWithinASecond)
{
    app.enterDemoAccount();
    letTheNextFetchBeAllowed();
    const auto refresh = [&] { app.screen.tap(localized(Keys::LOC_REFRESH_BUTTON_UPDATE)); };
    refresh();
    ASSERT_TRUE(waitUntil([&] { return !isBusy(); }));
    // The first refresh has ended, so it is the time limit alone that drops this one.
    refresh();
    EXPECT_FALSE(isBusy());

    letTheNextFetchBeAllowed();
    app.server.intercept("messages/get", {.hold = true});
    refresh();
    // The third request: one on entering, one for the first refresh and this one. The refresh that
    // was dropped adds none.
    app.awaitRequest("messages/get", 3);
    // With the time limit out of the way, what drops the next tap is the fetch that the server
    // still holds.
    letTheNextFetchBeAllowed();
    refresh();
    app.server.releaseReplies();
    app.awaitResult();
    EXPECT_EQ(app.server.requests("messages/get").size(), 3u);
}

TEST_F(MessageList, AFetchThatFailsInTransportIsToldAndKeepsWhatIsShown)
{
    app.logInAsDemo();
    app.tap(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_USE_EXISTING);
    // This hits the very first fetch, when there are no messages to keep yet, so the list shows
    // the text of the failure in their place.
    app.server.intercept("messages/get", {.drop = true});
    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.dismiss(Keys::LOC_FETCHING_MESSAGES_FAILED));
    const QString failed = localized(Keys::LOC_MESSAGE_LIST_VIEW_GET_MESSAGES_FAILED);
    EXPECT_TRUE(app.screen.shows(failed));

    letTheNextFetchBeAllowed();
    app.tap(Keys::LOC_REFRESH_BUTTON_UPDATE);
    ASSERT_TRUE(app.awaitText("Dinner at 7?"));

    letTheNextFetchBeAllowed();
    // Now there are rows on the screen. The failure is told by the dialog, the rows stay, and the
    // text of the failed first fetch must not come back.
    app.server.intercept("messages/get", {.body = "gone", .status = 404});
    app.tap(Keys::LOC_REFRESH_BUTTON_UPDATE);
    ASSERT_TRUE(app.dismiss(Keys::LOC_FETCHING_MESSAGES_FAILED));
    EXPECT_TRUE(app.screen.shows("Dinner at 7?"));
    EXPECT_FALSE(app.screen.shows(failed));
}

TEST_F(MessageList, AFetchThatFailsBehindAPendingUpdateIsToldAndTheNextGoesOut)
{
    app.enterDemoAccount();
    app.server.intercept("account/update", {.hold = true});
    app.chooseFromMenu(Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING);
    app.tap(Keys::LOC_EDIT_ACCOUNT_VIEW_UPDATE_BUTTON);
    app.awaitRequest("account/update");

    // Going back to the list makes the second fetch, so the failing reply has to be in place
    // before the back key is pressed. The refresh at the end is then the third.
    app.server.intercept("messages/get", {.body = "gone", .status = 404});
    // The weak reference turns false when the edit view is destroyed. Back is pressed until then,
    // as one press need not be enough while the update is pending.
    for (const Weak<EditAccountView> screen = app.on<EditAccountView>(); screen;)
        app.pressBack();
    ASSERT_TRUE(app.dismiss(Keys::LOC_FETCHING_MESSAGES_FAILED));
    EXPECT_FALSE(isBusy());
    letTheNextFetchBeAllowed();
    app.tap(Keys::LOC_REFRESH_BUTTON_UPDATE);
    app.awaitRequest("messages/get", 3);
}

TEST_F(MessageList, ATapMarksTheMessageReadAndShowsItWithItsDateIfItHasOne)
{
    // The creation time counts milliseconds since 1970: 1,700,000,000,000 is 14 November 2023,
    // 22:13 UTC, and is shown as 11/14/23 10:13 PM. A message with -1 gets no line for the date at
    // all.
    app.server.addMessages(
        DEMO_USER, {{.title = "Undated", .content = "Timeless", .creationTime = -1},
                    {.title = "Dated", .content = "<b>Plain</b>", .creationTime = 1'700'000'000'000}});
    app.enterDemoAccount();
    app.tap(bubble("Dated"));
    // The matcher wants these texts in this order and no others, so it also shows that the tags of
    // the content appear as plain characters.
    EXPECT_THAT(app.screen.texts(),
                ElementsAre("Dated", "11/14/23 10:13 PM", "<b>Plain</b>", "Message Details"));
    // The mark reaches the server by a request that runs behind the screen, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return onServer("Dated")->isRead; }));

    app.pressBack();
    ASSERT_TRUE(app.awaitText("Undated"));
    app.tap(bubble("Undated"));
    EXPECT_THAT(app.screen.texts(), ElementsAre("Undated", "Timeless", "Message Details"));
}

TEST_F(MessageList, ComesBackFromAMessageAtThePlaceWhereItWas)
{
    app.server.addMessages(DEMO_USER, std::vector<devserver::Message>(100, {"Title", "Text"}));
    app.enterDemoAccount();
    app.screen.wheel({270, 400}, -20);
    app.screen.settle();
    const double place = list().dataGroup()->verticalScrollPosition();
    // Makes sure that the wheel did scroll: at position 0, a list that forgets its place would
    // pass as well.
    ASSERT_GT(place, 1000);

    app.screen.tap(*app.screen.all<MessageBubble>().at(3));
    ASSERT_TRUE(app.awaitScreen<MessageDetailView>());
    app.pressBack();
    ASSERT_TRUE(app.awaitText("Title"));
    EXPECT_EQ(list().dataGroup()->verticalScrollPosition(), place);
}

TEST_F(MessageList, ALongPressSelectsAndOpensNothingButAScrollIsNoLongPress)
{
    app.enterDemoAccount();
    // The finger stays down for twice the long press time but moves by 40 pixels, so it is the
    // movement that keeps this from being a long press.
    app.screen.drag({270, 600}, {270, 560}, 2 * MessageListView::LONG_PRESS_TIME);
    app.screen.settle();
    EXPECT_FALSE(isEditing());

    app.longPress(bubble("Your bike is ready"));
    ASSERT_TRUE(isEditing());
    // In edit mode a tap adds the row to the selection instead of opening the message, and the bar
    // then shows the count of 2.
    app.tap(bubble("Got the tickets!"));
    EXPECT_TRUE(app.screen.shows("2"));
    const QRectF selected = bubble("Got the tickets!").stageBounds();
    // The outline lies outside the row's own bounds, so the pixel is taken two to the left of its
    // edge.
    EXPECT_EQ(app.screen.pixel(selected.left() - 2, selected.center().y()), OrvaneColorTheme::ORANGE);

    // A long press during edit mode ends it: the selection is emptied, no message opens, and
    // nothing is sent to the server.
    app.longPress(bubble("Your bike is ready"));
    ASSERT_TRUE(app.on<MessageListView>());
    EXPECT_FALSE(isEditing());
    EXPECT_THAT(list().selectedIndices(), IsEmpty());
    EXPECT_THAT(app.server.requests("messages/update"), IsEmpty());
}

TEST_F(MessageList, EditsReachTheServerAndNeedASelection)
{
    app.enterDemoAccount();
    app.longPress(bubble("Dinner at 7?"));
    tap(MarkRead);
    EXPECT_FALSE(isEditing());
    app.longPress(bubble("Your bike is ready"));
    tap(MarkUnread);
    EXPECT_TRUE(waitUntil(
        [&] { return onServer("Dinner at 7?")->isRead && !onServer("Your bike is ready")->isRead; }));

    // The long press selects the row and the tap takes it out again, so Delete has nothing to work
    // on and edit mode must stay open.
    app.longPress(bubble("Dinner at 7?"));
    app.tap(bubble("Dinner at 7?"));
    tap(Delete);
    ASSERT_TRUE(isEditing());
    app.tap(bubble("Got the tickets!"));
    app.tap(bubble("Dinner at 7?"));
    tap(Delete);
    EXPECT_FALSE(app.screen.shows("Dinner at 7?") || app.screen.shows("Got the tickets!"));
    // The rows are gone from the screen straight away, while the server learns of it a little
    // later.
    EXPECT_TRUE(waitUntil([&] { return !onServer("Dinner at 7?") && !onServer("Got the tickets!"); }));

    app.longPress(bubble("Your bike is ready"));
    tap(Confirm);
    EXPECT_FALSE(isEditing());
}

TEST_F(MessageList, LeavingEditModeLeavesNoOutlineInTheWindow)
{
    app.enterDemoAccount();
    // Both places are noted before any editing, so the second stays usable when its row is
    // deleted. The first row is never selected and gives the picture to compare with.
    const QRectF never = bubble("Dinner at 7?").stageBounds();
    const QRectF selected = bubble("Your bike is ready").stageBounds();
    // The window's pixels just outside a row, where the outline of a selected one lies.
    const auto around = [&](const QRectF& row) {
        const QImage shown = app.screen.shown();
        const QRect box = row.toAlignedRect();
        std::vector<QRgb> pixels;
        for (int d = 1; d <= 8; ++d) {
            // The horizontal lines take in the corners, so the vertical ones span just the height
            // of the row and no pixel comes twice. For a row of 100 by 50 the first ring has 2 *
            // 102 + 2 * 50 = 304 pixels.
            for (int x = box.left() - d; x <= box.right() + d; ++x)
                pixels.insert(pixels.end(),
                              {shown.pixel(x, box.top() - d), shown.pixel(x, box.bottom() + d)});
            for (int y = box.top(); y <= box.bottom(); ++y)
                pixels.insert(pixels.end(),
                              {shown.pixel(box.left() - d, y), shown.pixel(box.right() + d, y)});
        }
        return pixels;
    };
    const auto unselected = around(never);
    const auto outline = [&] {
        const auto pixels = around(selected);
        // Counts the pixels that differ from those around the unselected row: each unequal pair
        // adds 1, so 0 means the same picture. The two rows must be of equal size, because the
        // second range is read for as many steps as the first one has.
        return std::inner_product(pixels.begin(), pixels.end(), unselected.begin(), 0, std::plus<>(),
                                  std::not_equal_to<>());
    };
    // Delete has to come last, since it takes away the row that the other rounds look for by its
    // title.
    for (const EditButton leave : {Confirm, MarkRead, Delete}) {
        app.longPress(app.screen.find("Your bike is ready"));
        ASSERT_TRUE(isEditing());
        ASSERT_GT(outline(), 0) << "the selected row is outlined";
        tap(leave);
        ASSERT_FALSE(isEditing());
        EXPECT_EQ(outline(), 0) << "left with button " << leave; // after Delete, another row is there
    }
}

// The outline of a selected row is a glow around a row that draws nothing itself: when the row went, its
// picture stayed in the window.
void deleteAndLookAtTheWindow(RunningApp& app, const std::vector<QString>& selected)
{
    app.enterDemoAccount();
    const auto bubble = [&](const QString& title) -> DisplayObject& {
        return *app.screen.find(title).ancestor<MessageBubble>();
    };
    app.longPress(bubble(selected.front()));
    // The first title is skipped because the long press has selected it already, and a tap would
    // take it out of the selection again.
    for (const QString& title : selected | std::views::drop(1))
        app.tap(bubble(title));
    app.tap(*app.screen.all<LnFXImageButton>().at(3)); // the bin
    // Gives what still moves after the deletion the time to end, so that the window is compared at
    // rest.
    advance(3s);
    app.screen.settle();
    EXPECT_TRUE(app.screen.showsAFreshPaint());
}

TEST(MessageListEditing, LeavesNoPictureOfTheLastRowOfFourThatItDeleted)
{
    RunningApp app({.prepare = [](devserver::Server& server) {
        auto account = *server.account(DEMO_USER);
        // Works on a copy of the account and keeps the last four messages. The account must have
        // at least four, or end() - 4 would lie before the beginning.
        account.messages.erase(account.messages.begin(), account.messages.end() - 4);
        server.setAccount(DEMO_USER, account);
    }});
    deleteAndLookAtTheWindow(app, {"Your bike is ready"});
}

TEST(MessageListEditing, LeavesNoPictureOfFiveRowsThatItDeleted)
{
    RunningApp app;
    deleteAndLookAtTheWindow(app, {"Dinner at 7?", "Parcel 4821 arrives today between 14:00 and 16:00",
                                   "Your bike is ready", "Got the tickets!", "Dentist: Thursday, 9:30"});
}

// Down moves the caret through the rows and scrolls the cached bubbles; a resize then lays them out anew.
// Their pictures were made again from places that the scroll had left.
void walkByKeyboardAndResize(QSize size)
{
    RunningApp app;
    app.enterDemoAccount();
    app.screen.resize(size);
    app.screen.key(Qt::Key_Tab);
    for (int step = 0; step < 6; ++step)
        app.screen.key(Qt::Key_Down);
    // One pixel wider and back again makes two layouts and ends at the size under test.
    app.screen.resize(size + QSize(1, 0));
    app.screen.resize(size);
    EXPECT_TRUE(app.screen.showsAFreshPaint());
}

TEST(MessageListKeys, AWalkByKeyboardAndAResizeLeaveEveryBubbleInPlace)
{
    walkByKeyboardAndResize({540, 960});
}

TEST(MessageListKeys, AWalkByKeyboardAndAResizeLeaveEveryBubbleInPlaceWhenTurned)
{
    walkByKeyboardAndResize({960, 540});
}

TEST(MessageListStart, TheFirstFetchGoesOutEvenInTheFirstSecond)
{
    RunningApp app({.awaitsSplash = false});
    app.app->setFirstView(typeOf<MessageListView>());
    stepFrame();
    // The test has a meaning only this early: a limit measured from a last fetch at time zero
    // would hold back the first fetch too.
    ASSERT_LT(Clock::instance().now(), 1s) << "the clock is held";
    app.awaitRequest("messages/get");
}

} // namespace
