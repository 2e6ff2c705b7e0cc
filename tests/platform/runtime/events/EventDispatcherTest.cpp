/*
 * Checks in which order listeners hear an event, and what happens when listeners, their owners or
 * the target itself go away. Node adds a parent, which gives an event a path to capture and bubble
 * along, and Counter is an owner that counts its calls. A listener added with an owner must fall
 * silent as soon as that owner is destroyed.
 */
#include "platform/runtime/events/EventDispatcher.h"

#include "platform/runtime/events/PropertyChangeEvent.h"
#include "tests/support/Testing.h"

using namespace rig;

namespace {

struct Node : EventDispatcher {
    EventDispatcher* eventParent() const override { return parent; }

    // Not owned; null ends the path.
    Node* parent = nullptr;
};

struct Counter : Object {
    void count() { ++calls; }

    int calls = 0;
};

TEST(EventDispatcher, CapturesDownwardsThenBubblesByPriority)
{
    Node root, leaf;
    leaf.parent = &root;
    QStringList heard;
    const auto listen = [&](Node& node, const char* name, ListenerOptions options = {}) {
        node.addEventListener(
            Event::CHANGE, [&heard, name] { heard << name; }, options);
    };
    listen(root, "bubble");
    listen(leaf, "first");
    listen(leaf, "second");
    // Added last on the leaf but heard first there, because priority comes before the order of
    // adding. Listeners of equal priority keep that order.
    listen(leaf, "urgent", {.priority = 1});
    listen(root, "capture", {.useCapture = true});

    leaf.dispatchEvent(Event(Event::CHANGE, {.bubbles = true}));
    EXPECT_THAT(heard, ElementsAre("capture", "urgent", "first", "second", "bubble"));

    heard.clear();
    // Runs after "urgent", which has the same priority and was added earlier. Consuming the event
    // keeps it from "first", "second" and "bubble", and makes dispatchEvent return false.
    leaf.addEventListener(Event::CHANGE, [](Event& event) { event.consume(); }, {.priority = 1});
    EXPECT_FALSE(leaf.dispatchEvent(Event(Event::CHANGE, {.bubbles = true, .cancelable = true})));
    EXPECT_THAT(heard, ElementsAre("capture", "urgent"));
}

TEST(EventDispatcher, ListenersMayComeGoAndFreeTheTargetDuringADispatch)
{
    auto source = std::make_shared<EventDispatcher>();
    const Weak<EventDispatcher> weakSource = source;
    auto doomed = std::make_shared<Counter>();
    Counter added, removed, survivor;
    source->addEventListener(Event::CHANGE, [&] {
        source->addEventListener(Event::CHANGE, &added, &Counter::count);
        source->removeEventListener(Event::CHANGE, &removed, &Counter::count);
        doomed.reset();
        // Drops the last strong reference while the dispatch is running. The survivor must still
        // be called, so the target has to live until the dispatch is over.
        source.reset();
    });
    source->addEventListener(Event::CHANGE, &removed, &Counter::count);
    source->addEventListener(Event::CHANGE, doomed.get(), [] { FAIL() << "its owner is gone"; });
    source->addEventListener(Event::CHANGE, &survivor, &Counter::count);
    // The same owner and method added a second time do not count again, hence one call below.
    source->addEventListener(Event::CHANGE, &survivor, &Counter::count);

    weakSource->dispatchEvent(Event::CHANGE);
    EXPECT_EQ(added.calls, 0);
    EXPECT_EQ(removed.calls, 0);
    EXPECT_EQ(survivor.calls, 1);
    EXPECT_FALSE(weakSource);
}

TEST(EventDispatcher, AnOwnerListensFromItsConstructorButNotIntoItsDestructor)
{
    struct Watcher : Object {
        Watcher(EventDispatcher& source, int& calls) : source(source)
        {
            // No shared_ptr manages the object yet while its constructor runs, but the listener
            // must work already.
            source.addEventListener(Event::CHANGE, this, [&calls] { ++calls; });
            source.dispatchEvent(Event::CHANGE);
        }
        // By now the listener must be gone, so the count stays at the one call from the
        // constructor.
        ~Watcher() override { source.dispatchEvent(Event::CHANGE); }

        EventDispatcher& source;
    };
    EventDispatcher source;
    int calls = 0;
    std::make_shared<Watcher>(source, calls).reset();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(source.hasEventListener(Event::CHANGE));
}

TEST(EventDispatcher, AHandlerHearsOnlyItsOwnEventClass)
{
    EventDispatcher source;
    source.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [](PropertyChangeEvent&) { FAIL(); });
    // The name fits but the class is plain Event, so the handler must be skipped rather than be
    // given an object of the wrong class.
    source.dispatchEvent(EventType<Event>("propertyChange"));
}

} // namespace
