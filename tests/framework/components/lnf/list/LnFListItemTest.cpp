/*
 * Drives list rows through a renderer factory: clicks and drags, reuse while scrolling, what a
 * renderer shows for different data, and the limits of the pool. Clicks come back through a
 * callback as "name at index", and their order is compared too.
 */
#include "framework/components/lnf/list/LnFListEvent.h"
#include "framework/logic/basics/tasks/TaskState.h"
#include "tests/framework/components/lnf/list/ResourceRows.h"

using namespace rig;

namespace {

using Factory = LnFListItemRendererClassFactory;

struct ListRows : ResourceRows {
    std::shared_ptr<Factory> factory(Factory::Options options = {})
    {
        options.rendererClass = &typeOf<LnFListItemRenderer>();
        // Captures the fixture, so the factory must not report clicks after the fixture is gone.
        const Callback record([this](const std::shared_ptr<MenuItem>& item, int index) {
            clicks << item->name() + " at " + QString::number(index);
        });
        return std::make_shared<Factory>(record, options);
    }

    void slide(const QString& text, QPointF travel)
    {
        const QPointF start = row(text).stageBounds().topLeft() + QPointF(100, 10);
        screen.press(start);
        screen.moveTo(start + travel);
        screen.release();
    }

    QStringList clicks;
};

TEST_F(ListRows, ReportClicksButNotDrags)
{
    show(factory(), 3);
    EXPECT_EQ(row("Entry 0").size(), QSizeF(screen.stage().width(), 48));
    // The limit is a distance of 20: 12 and 17 give about 20.8, which is a drag, while 12 and 16
    // give exactly 20, which is still a click.
    slide("Entry 0", {12, 17});
    slide("Entry 1", {12, 16});
    row("Entry 2").setAvoidScrollClicks(false);
    slide("Entry 2", {200, 0});
    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Space);
    EXPECT_THAT(clicks, ElementsAre("Entry 1 at 1", "Entry 2 at 2", "Entry 0 at 0"));
}

TEST_F(ListRows, AreReusedWhileScrollingAndFollowOnlyTheirPresentResource)
{
    show(factory(), 100);
    screen.drag({200, 500}, {200, 100});
    screen.settle();
    group->ensureIndexIsVisible(99);
    screen.settle();
    EXPECT_LT(group->numElements(), 20);

    // Starts after the scrolling, so only the two renames can be counted. A reused row that still
    // listened to entry 0 would make it two.
    const LogCapture log;
    entries[0]->setTitle("Out of view");
    entries[99]->setTitle("Renamed");
    EXPECT_EQ(log.text().count("updated due to resource property change: TITLE"), 1);
    screen.tap("Renamed");
    EXPECT_THAT(clicks, ElementsAre("Renamed at 99"));
}

TEST_F(ListRows, TakeTheirSettingsFromTheFactoryAndTheLayout)
{
    // The cast relies on the group having a vertical layout from the start.
    static_cast<VerticalLayout&>(*group->layout()).setRowHeight(40);
    show(factory({.listenResourceChanges = false, .nativeIconColors = true}), 1);
    entries[0]->setTitle("Unheard");
    // The row is still found under its old name because it does not listen for the new title.
    EXPECT_EQ(row("Entry 0").bgrRect().height(), 40);
    EXPECT_EQ(row("Entry 0").resourceIcon().color(), 0u);
}

TEST_F(ListRows, ARendererShowsAResourceAnotherObjectOrNothing)
{
    struct Typed : MenuItem {
        // The item brings its own image, but the icon of its type takes precedence.
        Typed() : MenuItem(1, "Typed", false, 0, ResourceAccess::IMAGE_SAVE) {}
        const EnumForGUI* guiItemType() const override { return TaskState::FAILED.get(); }
    };
    const auto renderer = screen.show(make<LnFListItemRenderer>(with::visible(false), with::visible(true)));
    EXPECT_FALSE(renderer->visible());

    renderer->updateRenderer(42, 0);
    LnFListItem& item = row("42");
    EXPECT_EQ(item.resourceIcon().source(), ResourceAccess::IMAGE_MISSING);
    EXPECT_FALSE(renderer->inUse());

    renderer->updateRenderer(std::make_shared<Typed>(), 0);
    EXPECT_EQ(item.resourceIcon().source(), TaskState::FAILED->icon());
    EXPECT_EQ(item.resourceIcon().color(), BasicsColorTheme::ORANGE);

    renderer->updateRenderer({}, 0);
    EXPECT_FALSE(renderer->inUse() || item.enabled() || item.resourceIcon().source()
                 || screen.shows("Typed"));
}

TEST_F(ListRows, ThePoolIsBoundedAndHandsOutWhatIsFree)
{
    const auto pool = factory({.maxRendererPoolSize = 3, .initialRendererPoolSize = 2});
    std::vector<std::shared_ptr<LnFListItemRenderer>> renderers;
    for (int id = 0; id < 4; ++id) {
        renderers.push_back(std::static_pointer_cast<LnFListItemRenderer>(pool->newInstance()));
        renderers.back()->updateRenderer(entries.emplace_back(entry(id)), id);
    }
    // The third entry equals entries[2] but is another object, so renderer 2 becomes free.
    // Renderer 3 was made when the pool of 3 was already full, so the refresh does not reach it
    // and it stays in use though its entry is not in the list.
    list->setItems({entries[0], entries[1], entry(2)});
    pool->refreshItemRendererUsage(*list);
    EXPECT_TRUE(renderers[3]->inUse()) << "it is beyond the bound";
    EXPECT_EQ(pool->newInstance(), renderers[2]) << "an equal entry is not the same";

    pool->clearRendererPool();
    // The vector still holds the old renderer, so a new one cannot have the same address.
    EXPECT_NE(pool->newInstance(), renderers[2]);
    EXPECT_THROW(Factory(std::nullopt, {}).newInstance(), Error);
    EXPECT_NO_THROW(Factory(std::nullopt, {.maxRendererPoolSize = 2, .initialRendererPoolSize = 3}))
        << "it makes none";
}

TEST(LnFListEvent, ItsTextFormNamesTheResource)
{
    const auto item = std::make_shared<MenuItem>();
    const LnFListEvent event(LnFListEvent::DELETE_INTENTION, item, 3);
    EXPECT_EQ(event.toString(), event.Event::toString() + "{_resource=" + item->toString() + "}");
}

} // namespace
