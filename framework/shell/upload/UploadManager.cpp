#include "framework/shell/upload/UploadManager.h"

#include "framework/communication/connection/ConnectionTask.h"

namespace sarvint {
namespace {

constexpr auto CHANGE = ResourceEvent::PROPERTY_CHANGE;
constexpr auto NOT_STORABLE = "UploadManager serialization support not yet implemented";

std::shared_ptr<UniqueResourceList> emptyQueue()
{
    return std::make_shared<UniqueResourceList>(typeOf<UploadJob>(),
                                                UniqueResourceComparator::of<UploadJob>());
}

} // namespace

void UploadManagerType::defineValues()
{
    define(DEFAULT);
}

UploadManager& UploadManager::instance()
{
    static auto& manager = *new UploadManager;
    return manager;
}

UploadManager::UploadManager()
    : _uploadJobs(this, PROPERTY_UPLOADJOBS, {.initial = emptyQueue(), .readOnly = true}),
      _currentJob(this, PROPERTY_CURRENTJOB),
      _shouldProcess(this, PROPERTY_SHOULDPROCESS, {.initial = true}),
      _selection([this] {
          if (_shouldProcess.get()) // it may have been stopped since it asked
              selectNewJob();
      })
{
}

void UploadManager::setConnection(std::shared_ptr<ConnectionTask> connection)
{
    if (_connection)
        _connection->removeEventListeners(this);
    _connection = std::move(connection);
    if (_connection && currentJob())
        _connection->addEventListener(CHANGE, this, &UploadManager::connectionChanged);
}

bool UploadManager::addUploadJob(const std::shared_ptr<UploadJob>& job)
{
    logger().info("upload job {0} added", job);
    uploadJobs()->addItem(job);
    if (!job->shouldProcess()) {
        logger().info("job uniqueId={0} added but won't be processed due to its shouldProcess flag",
                      job->uniqueId());
        job->addEventListener(CHANGE, this, &UploadManager::waitingJobChanged);
        return false;
    }
    if (!_shouldProcess.get()) {
        logger().info(
            "job uniqueId={0} added but won't be processed because UploadManager is set not to process",
            job->uniqueId());
        return false;
    }
    delayProcessNextJob();
    return true;
}

bool UploadManager::removeUploadJob(const std::shared_ptr<UploadJob>& job)
{
    if (uploadJobs()->getItemIndex(job) < 0 || job->isRunning())
        return false;
    dequeue(job);
    return true;
}

bool UploadManager::hasCanceledJobsWithQueuedItems() const
{
    return std::ranges::any_of(uploadJobs()->toVector<UploadJob>(), [](const auto& job) {
        return job->state() == TaskState::CANCELED && job->hasQueuedResources();
    });
}

void UploadManager::start()
{
    _shouldProcess.set(true);
    selectNewJob();
}

void UploadManager::stop()
{
    _shouldProcess.set(false);
    stopCurrentJob();
}

QString UploadManager::toString() const
{
    return AbstractUniqueResource::toString()
           + formatText("{_uploadJobs={0},_currentJob={1},_shouldProcess={2}}", _uploadJobs, _currentJob,
                        _shouldProcess);
}

void UploadManager::writeTo(ByteBuffer&) const
{
    throw Error(NOT_STORABLE);
}

std::uint32_t UploadManager::readFrom(ByteBuffer&)
{
    throw Error(NOT_STORABLE);
}

bool UploadManager::isConnectionReady() const
{
    return _connection && _connection->connectionState() == ConnectionState::CONNECTED
           && _connection->loginState() == LoginState::LOGGED_IN;
}

void UploadManager::delayProcessNextJob()
{
    logger().debug("delayed processing for next upload job called");
    _selection.schedule();
}

void UploadManager::selectNewJob()
{
    if (currentJob())
        return logger().error("selectNewJob() called while _currentJob {0} wasn't null", currentJob());
    if (!isConnectionReady())
        return logger().error("cannot process new job because connection isn't ready");
    _connection->addEventListener(CHANGE, this, &UploadManager::connectionChanged);

    const auto jobs = uploadJobs()->toVector<UploadJob>();
    if (jobs.empty())
        return logger().info("no more upload jobs to process");
    const auto next = std::find_if(jobs.rbegin(), jobs.rend(),
                                   [](const auto& job) { return job->shouldProcess() && job->canStart(); });
    if (next == jobs.rend())
        return logger().info("no more upload jobs to process; all of them are set to skip of can't start");

    const auto& job = *next;
    dequeue(job);
    setCurrentJob(job);
    logger().info("taking new upload job to start: {0}", job);
    job->addEventListener(CHANGE, this, &UploadManager::currentJobChanged);
    job->start();
}

void UploadManager::dequeue(const std::shared_ptr<UploadJob>& job)
{
    job->removeEventListener(CHANGE, this, &UploadManager::waitingJobChanged);
    uploadJobs()->removeItem(job);
}

void UploadManager::stopCurrentJob()
{
    if (const auto job = currentJob())
        job->stop();
}

void UploadManager::connectionChanged()
{
    if (isConnectionReady())
        return;
    _connection->removeEventListeners(this);
    stopCurrentJob();
}

void UploadManager::waitingJobChanged(ResourceEvent& event)
{
    if (!event.concerns(UploadJob::PROPERTY_SHOULDPROCESS))
        return;
    auto& job = *event.resource();
    if (currentJob()) {
        logger().info("job with uniqueId={0} changed its processing state to {1} but there is another job "
                      "uniqueId={2} in process; processing will be queued",
                      job.uniqueId(), event.value(), currentJob()->uniqueId());
    } else if (!_shouldProcess.get()) {
        logger().info(
            "job with uniqueId={0} changed its processing state to {1} but UploadManager processing "
            "is disabled; processing will be queued",
            job.uniqueId(), event.value());
    } else {
        job.removeEventListener(CHANGE, this, &UploadManager::waitingJobChanged);
        delayProcessNextJob();
    }
}

void UploadManager::currentJobChanged(ResourceEvent& event)
{
    const auto job = currentJob();
    if (!job)
        return logger().error("UploadJob task property event received but no _currentJob set! event={0}",
                              event);
    if (event.resource() != job.get() || !event.concerns(UploadJob::PROPERTY_STATE))
        return;

    const auto state = TaskState::Ref::from(event.value());
    if (state == TaskState::STARTED) {
        logger().info("upload job started; {0}", event);
    } else if (state == TaskState::COMPLETED || state == TaskState::CANCELED) {
        logger().info("upload job {0}; {1}", state == TaskState::COMPLETED ? "completed" : "canceled", event);
        continueAfter(*job);
    } else if (state == TaskState::INITIALIZED) {
        // A reset job is done with for now; whoever reset it may add it again.
        logger().info("upload job reset; {0}", event);
        continueAfter(*job);
    }
}

void UploadManager::continueAfter(UploadJob& job)
{
    job.removeEventListener(CHANGE, this, &UploadManager::currentJobChanged);
    setCurrentJob(nullptr);
    if (!_shouldProcess.get())
        return logger().info("still jobs in queue but UploadManager is set not process");
    if (uploadJobs()->length() == 0)
        return logger().info("no more upload jobs in queue - will stop working now");
    logger().info("further upload jobs detected, continue working");
    delayProcessNextJob();
}

} // namespace sarvint
