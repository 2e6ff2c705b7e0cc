#include "app/components/MessageBubble.h"
#include "app/session/OrvaneManager.h"
#include "app/views/MessageDetailView.h"
#include "app/views/MessageListView.h"
#include "bench/Goal.h"
#include "bench/app/BareWindow.h"
#include "bench/app/Figures.h"
#include "platform/runtime/time/Frames.h"
#include "platform/ui/containers/DataGroup.h"
#include "platform/ui/display/StageView.h"

#include <QCoreApplication>
#include <QTextLayout>

#include <malloc.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <ctime>
#include <map>

namespace bench {

using namespace rig;
using namespace orvane;

namespace {

/// Processor time in milliseconds.
double now(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Qt can paint large areas on threads of its own, so the whole process counts, unless the local server is
/// at work in it.
double timeOf(const std::function<void()>& action, clockid_t clock = CLOCK_PROCESS_CPUTIME_ID)
{
    const double start = now(clock);
    action();
    return now(clock) - start;
}

/// The time of all threads, and the part of it that the threads beside this one spent on drawing: the X
/// connection's reader is left out, since it wakes for every flush of any window, the bare one's as well.
struct Cost {
    double all = INFINITY;
    double elsewhere = INFINITY;
};

std::map<QString, double> helperTimes()
{
    std::map<QString, double> times;
    const QString self = QString::number(gettid());
    for (const QString& thread : threadsOf("self")) {
        if (thread != self && threadName("self", thread) != "QXcbEventQueue")
            times[thread] = processorTime("self", thread);
    }
    return times;
}

Cost costOf(const std::function<void()>& action)
{
    const double all = now(CLOCK_PROCESS_CPUTIME_ID);
    const auto helpers = helperTimes();
    action();
    double elsewhere = 0;
    for (const auto& [thread, time] : helperTimes())
        elsewhere += time - (helpers.contains(thread) ? helpers.at(thread) : 0);
    return {now(CLOCK_PROCESS_CPUTIME_ID) - all, elsewhere};
}

void paint()
{
    for (int round = 0; round < 2; ++round) // the scene gathers its changes first, then the view paints
        QCoreApplication::processEvents();
}

List& listOf(RunningApp& app)
{
    return app.on<MessageListView>()->messageList();
}

/// Fetches into the empty list. Gives the time from the turn of the event loop that ends the reply to the
/// painted rows.
double fetch(RunningApp& app)
{
    ItemList& messages = *listOf(app).dataProvider();
    messages.removeAll();
    app.screen.settle();
    server().serverGetMessages(DEMO_USER, DEMO_PASSWORD);
    double lastTurn = 0;
    while (messages.length() == 0)
        lastTurn = timeOf([] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); },
                          CLOCK_THREAD_CPUTIME_ID);
    return lastTurn + timeOf([] {
               stepFrame();
               paint();
           });
}

double bareParse(RunningApp& app)
{
    devserver::State state{.accounts = {{DEMO_USER, *app.server.account(DEMO_USER)}}};
    const std::string reply = *devserver::execute(state, app.server.requests("messages/get").back());
    return leastOf(15, [&] {
        pugi::xml_document document;
        return timeOf([&] { document.load_buffer(reply.data(), reply.size()); });
    });
}

/// One round of 160 frames in each of which the whole window is repainted.
double bareRepaint(BareWindow& window)
{
    constexpr int FRAMES = 160;
    return timeOf([&] {
               for (int frame = 0; frame < FRAMES; ++frame) {
                   window.scene()->invalidate();
                   window.viewport()->update();
                   paint();
               }
           })
           / FRAMES;
}

/// A finger moves up and down in the middle of the list, so that rows come and go equally often at any
/// length. `betweenRounds` runs after each round, so that what it measures meets the machine in the same
/// states.
Cost scrollFrame(
    RunningApp& app, int messages, const std::function<void()>& betweenRounds = [] {})
{
    constexpr int FRAMES = 160;
    provideMessages(app.server, messages);
    fetch(app);
    listOf(app).ensureIndexIsVisible(messages / 2, Reveal::Centered);
    app.screen.settle();

    Pointer& finger = app.screen.stage().pointer();
    finger.press({270, 480});
    const auto drag = [&] {
        for (int frame = 0; frame < FRAMES; ++frame) {
            finger.move({270, 80 + 20.0 * std::abs(frame % 80 - 40)});
            stepFrame();
            paint();
        }
    };
    Cost least; // the round that the machine disturbed least
    for (int round = 0; round < rounds(7, 4); ++round) {
        if (const Cost cost = costOf(drag); cost.all / FRAMES < least.all)
            least = {cost.all / FRAMES, cost.elsewhere / FRAMES};
        betweenRounds();
    }
    finger.release({270, 480});
    app.screen.settle();
    return least;
}

/// Counts what a widget paints.
class Paints : public QObject {
public:
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

/// From the tap in the list to the message's screen at rest, and ten steps of the wheel, each to its end.
struct Opening {
    double open;
    double peakRiseMiB;
    double wheelFrame;
    /// Of the title.
    QFont font;
    double width;
};

Opening openAndScroll(RunningApp& app)
{
    Opening opening{};
    QFile peak("/proc/self/clear_refs"); // "5" lowers the peak of resident memory to the present
    EXPECT_TRUE(peak.open(QIODevice::WriteOnly) && peak.write("5") == 1);
    peak.close();
    const double resident = processStatus("self", "VmHWM");
    opening.open = timeOf([&] {
        app.tap(*app.screen.all<MessageBubble>().front());
        EXPECT_TRUE(app.awaitScreen<MessageDetailView>());
    });
    opening.peakRiseMiB = (processStatus("self", "VmHWM") - resident) / 1024;
    const Paints paints(*app.screen.view().viewport());
    const double wheel = timeOf([&] {
        for (int step = 0; step < 10; ++step) {
            app.screen.wheel({270, 600}, -1);
            app.screen.settle();
        }
    });
    EXPECT_GT(paints.count, 0);
    opening.wheelFrame = wheel / paints.count;
    const XLabel& title = app.screen.all<MessageBubble>().front()->textLabel();
    opening.font = styledFont(title);
    opening.width = title.width();
    app.pressBack();
    EXPECT_TRUE(app.await([&] { return listOf(app).dataProvider()->length() > 0; }));
    return opening;
}

/// Qt alone breaks the text into lines of that width, and gives the glyphs of each.
double bareLayout(const QString& text, const QFont& font, double width)
{
    return timeOf([&] {
        QTextLayout layout(text, font);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        qsizetype glyphRuns = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            glyphRuns += line.glyphRuns().size();
        }
        layout.endLayout();
        EXPECT_GT(glyphRuns, 0);
    });
}

} // namespace

void measureLongMessage(RunningApp& app)
{
    // 20,000 words, about 140 KB.
    const char* words[] = {"parcel", "arrives", "today", "between", "eleven", "and", "twelve", "o'clock"};
    std::string title;
    for (int word = 0; word < 20'000; ++word)
        title += std::string(words[word % std::size(words)]) + ' ';
    auto account = *app.server.account(DEMO_USER);
    account.messages.clear();
    app.server.setAccount(DEMO_USER, account);
    app.server.addMessages(DEMO_USER, {{.title = title, .content = "Left with the neighbour at number 12."}});
    fetch(app);

    BareWindow window;
    for (int turn = 0; turn < 50; ++turn) // until it is on the screen
        EXPECT_TRUE(waitUntil([passed = false]() mutable { return std::exchange(passed, true); }));
    // The bare layout and repaint come between the rounds, so that what they measure meets the machine in the
    // same states. Of the memory, the highest rise counts.
    double open = INFINITY;
    double peakRise = 0;
    double wheelFrame = INFINITY;
    double layout = INFINITY;
    double bare = INFINITY;
    for (int round = 0; round < rounds(5, 3); ++round) {
        const Opening opening = openAndScroll(app);
        open = std::min(open, opening.open);
        peakRise = std::max(peakRise, opening.peakRiseMiB);
        wheelFrame = std::min(wheelFrame, opening.wheelFrame);
        layout = std::min(layout, bareLayout(QString::fromStdString(title), opening.font, opening.width));
        bare = std::min(bare, bareRepaint(window));
    }
    const QSize dots = app.screen.view().size();
    reportGoal("opening a message of 140 KB", open, "Qt's bare layout", layout, "ms", 3);
    reportGoal("the same, rise of peak memory", peakRise, "a window's dots",
               dots.width() * dots.height() * sizeof(QRgb) / 1048576.0, "MiB", 5);
    // Missed: 90.2 at worst in the README.
    reportGoal("a wheel frame over it", wheelFrame, "a bare window's repaint", bare, "ms", 2.5, 90.2);
}

void measureRounds(RunningApp& app)
{
    const auto memoryAfter = [&](int rounds) {
        while (rounds-- > 0) {
            app.tap(*app.screen.all<MessageBubble>().front());
            app.pressBack();
            EXPECT_TRUE(app.await([&] { return listOf(app).dataProvider()->length() > 0; }));
        }
        return processStatus("self", "VmRSS") / 1024;
    };
    const double early = memoryAfter(50);
    reportGoal("memory after 500 rounds", memoryAfter(450), "that after 50", early, "MiB", 1.05);
}

void measureScrolling(RunningApp& app)
{
    const Cost few = scrollFrame(app, 20);
    BareWindow window;
    for (int turn = 0; turn < 50; ++turn) // until it is on the screen
        EXPECT_TRUE(waitUntil([passed = false]() mutable { return std::exchange(passed, true); }));
    double bare = INFINITY;
    const Cost many = scrollFrame(app, 10'000, [&] { bare = std::min(bare, bareRepaint(window)); });
    const char* what = "scroll frame with 10,000 messages";
    reportGoal(what, many.all, "that with 20", few.all, "ms", 1.1);
    // Missed in three runs: 2.76 at worst in the README.
    reportGoal(what, many.all, "a bare window's repaint", bare, "ms", 2.5, 2.76);
    reportGoal("the same, on drawing threads beside", many.elsewhere, "all threads'", many.all, "ms", 0.02);
}

void measureReplies(RunningApp& app)
{
    // The allocator would keep a short list's memory but hand a long one's back, so that only the long one
    // paid for fresh pages each time.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);

    provideMessages(app.server, 10'000);
    const double tenThousand = leastOf(rounds(15, 5), [&] { return fetch(app); });
    reportGoal("10,000 messages, reply to rows", tenThousand, "a bare parse", bareParse(app), "ms", 8);
    // The short form grows the list fourfold, and allows each message as much more as the full form does.
    const int many = shortForm ? 40'000 : 100'000;
    provideMessages(app.server, many);
    const double longer = leastOf(rounds(5, 3), [&] { return fetch(app); });
    reportGoal(shortForm ? "40,000 messages, reply to rows" : "100,000 messages, reply to rows", longer,
               "10,000", tenThousand, "ms", 1.2 * many / 10'000);
}

} // namespace bench
