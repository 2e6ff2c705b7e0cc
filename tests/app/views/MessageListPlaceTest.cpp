/*
 * Scrolls down a list of a hundred added messages, opens one of them and goes back, and expects
 * the scroll position to equal exactly the one noted before.
 */
#include "BuildSettings.h"
#include "app/components/MessageBubble.h"
#include "app/views/MessageDetailView.h"
#include "app/views/MessageListView.h"
#include "platform/ui/containers/DataGroup.h"
#include "tests/app/RunningApp.h"

using namespace rig;
using namespace orvane;

namespace {

TEST(MessageList, ComesBackFromAMessageAtThePlaceWhereItWas)
{
    RunningApp app;
    app.server.addMessages(settings::DEMO_USER, std::vector<devserver::Message>(100, {"Title", "Text"}));
    app.enterDemoAccount();
    // Looks the list up anew at each call, because a reference taken before the detail view opened
    // could name a view that is gone by now.
    const auto rows = [&]() -> DataGroup& { return *app.on<MessageListView>()->messageList().dataGroup(); };
    app.screen.wheel({270, 400}, -20);
    app.screen.settle();
    const double place = rows().verticalScrollPosition();
    ASSERT_GT(place, 1000);

    app.screen.tap(*app.screen.all<MessageBubble>().at(3));
    ASSERT_TRUE(app.awaitScreen<MessageDetailView>());
    app.pressBack();
    ASSERT_TRUE(app.await([&] { return !rows().rows().empty(); }));
    EXPECT_EQ(rows().verticalScrollPosition(), place);
}

} // namespace
