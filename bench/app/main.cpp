/*
 * Measures the app first inside this process, then as built programs launched against the same
 * server, and ends with a failing status if a figure lay beyond its limit. The helpers before
 * main() fill the demo account and read figures from /proc. The measurements share the server's
 * messages and this process's heap, so their order matters.
 */
#include "bench/Goal.h"
#include "bench/app/Figures.h"
#include "platform/ui/display/StageView.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace bench;
using namespace rig;

void bench::provideMessages(devserver::Server& server, int count)
{
    auto account = *server.account(DEMO_USER);
    account.messages.clear();
    server.setAccount(DEMO_USER, account);

    std::vector<devserver::Message> messages;
    for (int index = 0; index < count; ++index) {
        // Six digits for each count used here, 100000 to 199999 at most, so titles of a kind are
        // equally long.
        const std::string number = std::to_string(100'000 + index);
        messages.push_back({
            .title = "Parcel " + number
                     + (index % 3 ? " is on its way" : " arrives today between 14:00 and 16:00"),
            .content =
                "If nobody is at home, parcel " + number + " will be left with a neighbour or at the shop.",
            .isRead = index % 2 == 0,
        });
    }
    server.addMessages(DEMO_USER, std::move(messages));
}

double bench::processStatus(const QString& task, const char* name)
{
    QFile status("/proc/" + task + "/status");
    status.open(QIODevice::ReadOnly);
    // From "VmHWM: 5120 kB" this keeps 5120. The leading line break stops voluntary_ctxt_switches
    // from matching inside nonvoluntary_ctxt_switches. A missing name gives 0.
    return QString(status.readAll())
        .section(formatText("\n{0}:", name), 1)
        .simplified()
        .section(' ', 0, 0)
        .toDouble();
}

QStringList bench::threadsOf(const QString& process)
{
    return QDir("/proc/" + process + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QString bench::threadName(const QString& process, const QString& thread)
{
    QFile name("/proc/" + process + "/task/" + thread + "/comm");
    name.open(QIODevice::ReadOnly);
    return QString(name.readAll()).trimmed();
}

double bench::processorTime(const QString& process, const QString& thread)
{
    QFile times("/proc/" + process + "/task/" + thread + "/schedstat"); // nanoseconds first
    times.open(QIODevice::ReadOnly);
    // "1500000 2000 7" gives 1.5; a thread that has ended gives 0.
    return QString(times.readAll()).section(' ', 0, 0).toDouble() / 1e6;
}

int main(int argc, char** argv)
{
    Clock::instance().hold();
    const QTemporaryDir home;
    isolate(home.path());
    const VirtualDesktop desktop;
    const QApplication application(argc, argv);
    shortForm = QCoreApplication::arguments().contains("--short");
    FrameWatcher::setWatching(false);
    RunningApp app;
    app.enterDemoAccount(true);
    if (!shortForm)
        measureRounds(app); // first, while no large list has left room in the heap
    measureScrolling(app);
    measureLongMessage(app); // in the heap that the long list of the scroll has left
    measureReplies(app);

    // Launch waits until a pixel of the desktop reads 0 before it starts the first program, so
    // this window must be gone.
    app.screen.view().hide();
    // Launch sets no environment of its own, so its programs inherit these variables.
    qputenv("ORVANE_SERVER_PORT", QByteArray::number(app.server.port()));
    qputenv("ORVANE_CA_FILE", app.server.caFile().c_str());
    qputenv("ORVANE_PUSH_URL", app.server.pushUrl().c_str());
    qputenv("ORVANE_SCREEN", RunningApp::Setup().device); // that of the app in this process
    measureStart(desktop);
    // The drag needs 10,000 messages, which the full form gets from measureMemoryAndRest().
    if (shortForm)
        provideMessages(app.server, 10'000);
    else
        measureMemoryAndRest(desktop, app.server);
    measureDrag(desktop);
    return exitStatus();
}
