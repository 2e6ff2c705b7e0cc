#include "platform/host/DesktopKeychain.h"

#include "platform/runtime/Runtime.h"

#include <QFileInfo>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <future>

namespace platform {
namespace {

/// Long enough for the user to type the password that unlocks the keychain.
constexpr std::chrono::seconds PATIENCE(60);

struct Answer {
    QKeychain::Error error = QKeychain::OtherError;
    QByteArray secret;
};

/// Keychains are reached through the session bus. Asking without one would have D-Bus try to start it.
bool hasSessionBus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
           || QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

/// A job needs an event loop. A nested one on the UI thread would let timers run in the middle of a save, so
/// the jobs get a thread of their own, always the same because QtKeychain's queue lives there.
QObject* jobThread()
{
    static QObject* const context = [] {
        auto* thread = new QThread;
        auto* object = new QObject;
        object->moveToThread(thread);
        thread->start();
        return object;
    }();
    return context;
}

template<class Job>
Answer run(const QString& name, const QByteArray& secret = {})
{
    if (!hasSessionBus())
        return {};
    const auto promise = std::make_shared<std::promise<Answer>>();
    auto answer = promise->get_future();
    QMetaObject::invokeMethod(jobThread(), [=, service = Runtime::instance().descriptor().id] {
        constexpr bool writes = std::same_as<Job, QKeychain::WritePasswordJob>;
        auto* job = new Job(service); // deletes itself when it has finished
        job->setKey(name);
        if constexpr (writes)
            job->setBinaryData(secret);
        const auto deliver = [=] {
            if constexpr (writes)
                promise->set_value({job->error()});
            else
                promise->set_value({job->error(), job->binaryData()});
        };
        QObject::connect(job, &QKeychain::Job::finished, job, deliver, Qt::SingleShotConnection);
        job->start();
    });
    return answer.wait_for(PATIENCE) == std::future_status::ready ? answer.get() : Answer();
}

} // namespace

std::optional<QByteArray> DesktopKeychain::read(const QString& name)
{
    const Answer answer = run<QKeychain::ReadPasswordJob>(name);
    switch (answer.error) {
    case QKeychain::NoError: return answer.secret;
    case QKeychain::EntryNotFound: return QByteArray();
    default: return {};
    }
}

bool DesktopKeychain::write(const QString& name, const QByteArray& secret)
{
    return run<QKeychain::WritePasswordJob>(name, secret).error == QKeychain::NoError;
}

} // namespace platform
