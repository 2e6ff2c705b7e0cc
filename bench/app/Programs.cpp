#include "bench/Goal.h"
#include "bench/app/Figures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <thread>

namespace bench {

using namespace rig;

namespace {

/// A program from its start until its first frame is on the screen, an empty one unless it opens over the
/// window of `beneath`; it is killed with this object.
class Launch {
public:
    Launch(const VirtualDesktop& desktop, const char* program, const Launch* beneath = nullptr)
    {
        const auto shown = [&] { return desktop.pixel(270, 940); };
        EXPECT_TRUE(beneath || waitUntil([&] { return shown() == 0; }));
        const platform::Rgb before = shown();
        QElapsedTimer timer;
        timer.start();
        _process.start(QCoreApplication::applicationDirPath() + "/" + program, {});
        while (shown() == before && !timer.hasExpired(30'000))
            std::this_thread::sleep_for(200us);
        _firstFrame = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    ~Launch()
    {
        _process.kill();
        _process.waitForFinished();
    }

    double firstFrameMilliseconds() const { return _firstFrame; }
    /// Processor time in milliseconds of all its threads, those that Qt starts for drawing included.
    double processorMilliseconds() const
    {
        double sum = 0;
        for (const QString& thread : threadsOf(id()))
            sum += processorTime(id(), thread);
        return sum;
    }
    /// The part of it that Qt's pool took, which its raster engine starts for large blends.
    double pooledMilliseconds() const
    {
        double sum = 0;
        for (const QString& thread : threadsOf(id())) {
            if (threadName(id(), thread).startsWith("Thread (pooled)"))
                sum += processorTime(id(), thread);
        }
        return sum;
    }
    double peakMiB() const { return processStatus(id(), "VmHWM") / 1024; }
    /// Puts its window above the others, where the pointer finds it.
    void raise() const
    {
        QProcess search;
        search.start("xdotool", {"search", "--onlyvisible", "--pid", id()});
        search.waitForFinished();
        VirtualDesktop::xdotool({"windowraise", QString(search.readAllStandardOutput()).trimmed()});
    }
    /// How often any of its threads has gone to sleep so far.
    double sleeps() const
    {
        double count = 0;
        for (const QString& thread :
             QDir("/proc/" + id() + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            count += processStatus(id() + "/task/" + thread, "voluntary_ctxt_switches");
        return count;
    }

private:
    QString id() const { return QString::number(_process.processId()); }

    QProcess _process;
    double _firstFrame;
};

} // namespace

void measureStart(const VirtualDesktop& desktop)
{
    double bare = INFINITY;
    double app = INFINITY;
    for (int round = 0; round < rounds(20, 10); ++round) {
        bare = std::min(bare, Launch(desktop, "bare-window").firstFrameMilliseconds());
        app = std::min(app, Launch(desktop, "orvane").firstFrameMilliseconds());
    }
    // Missed: 1.78 at worst in the README.
    reportGoal("start to the first frame", app, "a bare window", bare, "ms", 1.5, 1.78);
}

void measureDrag(const VirtualDesktop& desktop)
{
    constexpr int MOVES = 200;
    // A finger moves up and down in the middle of the window, a move a frame; the flush to the X server
    // counts.
    QStringList drag{"mousemove", "270", "480", "mousedown", "1"};
    for (int move = 0; move < MOVES; ++move)
        drag << "mousemove"
             << "270" << QString::number(80 + 20 * std::abs(move % 80 - 40)) << "sleep"
             << "0.016";
    drag << "mouseup"
         << "1";
    struct Cost {
        double all;
        double pooled;
    };
    const auto costOfDrag = [&](const Launch& program) {
        program.raise();
        std::this_thread::sleep_for(1s); // until the fling of the former drag has ended
        const Cost before{program.processorMilliseconds(), program.pooledMilliseconds()};
        VirtualDesktop::xdotool(drag);
        return Cost{program.processorMilliseconds() - before.all,
                    program.pooledMilliseconds() - before.pooled};
    };
    // Both run at once, and take turns, so that a busy spell of the machine meets both.
    const Launch bareWindow(desktop, "bare-window");
    const Launch app(desktop, "orvane", &bareWindow);
    std::this_thread::sleep_for(4s); // for the splash screen, the fetch and the slide
    double bare = INFINITY;
    double real = INFINITY;
    const int dragRounds = rounds(3, 2);
    Cost sum{0, 0}; // of all rounds, since the pool need not work in each
    for (int round = 0; round < dragRounds; ++round) {
        bare = std::min(bare, costOfDrag(bareWindow).all / MOVES);
        const Cost cost = costOfDrag(app);
        real = std::min(real, cost.all / MOVES);
        sum = {sum.all + cost.all, sum.pooled + cost.pooled};
    }
    reportGoal("drag over the real window", real, "a bare window's", bare, "ms", 2.5);
    reportGoal("the same, on Qt's pool", sum.pooled / (dragRounds * MOVES), "all threads'",
               sum.all / (dragRounds * MOVES), "ms", 0.02);
}

void measureMemoryAndRest(const VirtualDesktop& desktop, devserver::Server& server)
{
    const double bare = [&] {
        const Launch window(desktop, "bare-window");
        std::this_thread::sleep_for(1s);
        return window.peakMiB();
    }();

    provideMessages(server, 10'000);
    const auto fetches = server.requests("messages/get").size();
    const Launch app(desktop, "orvane");
    EXPECT_TRUE(waitUntil([&] { return server.requests("messages/get").size() > fetches; }));
    std::this_thread::sleep_for(4s); // for the splash screen and the slide
    reportGoal("peak memory with 10,000 messages", app.peakMiB(), "a bare window", bare, "MiB", 2);

    const double before = app.sleeps();
    std::this_thread::sleep_for(5s);
    const double wakeUps = app.sleeps() - before;
    figuresBeyondLimit += wakeUps > 0;
    std::printf("%-6s %-34s %7.0f wake-ups in 5 s; at most 0\n", wakeUps == 0 ? "met" : "FAILED",
                "a still screen", wakeUps);
}

} // namespace bench
