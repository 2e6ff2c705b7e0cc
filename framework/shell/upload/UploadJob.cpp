#include "framework/shell/upload/UploadJob.h"

#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/configuration/localization/LocalizationManager.h"

#include <QScopedValueRollback>

#include <utility>

namespace sarvint {
namespace {

/// The word for the log; null for a state that does not end an item's upload.
const char* outcomeOf(UploadState::Ref state)
{
    if (state == UploadState::UPLOADED)
        return "finished";
    if (state == UploadState::FAILED)
        return "failed";
    return state == UploadState::SKIP ? "skipped" : nullptr;
}

} // namespace

UploadJob::UploadJob(const std::shared_ptr<UploadTarget>& target, TaskState::Ref initialState)
    : _target(this, PROPERTY_TARGET, {.initial = target, .stored = Stored::No}),
      _currentItem(this, PROPERTY_CURRENTITEM, {.stored = Stored::IfPresent})
{
    if (initialState && initialState != TaskState::STARTED && initialState != TaskState::CANCELING)
        setState(initialState);
    _constructing = false;
}

void UploadJob::setResources(const std::shared_ptr<UniqueResourceList>& resources)
{
    if (_constructing && state() != TaskState::UNINITIALIZED)
        _resources.set(resources);
    else
        AbstractResourceTask::setResources(resources);
}

bool UploadJob::canStart() const
{
    return AbstractResourceTask::canStart() && hasQueuedResources();
}

void UploadJob::start()
{
    logger().debug("UploadJob No.{0} start called", uniqueId());
    const auto guard = keepAlive();
    const bool wasRunning = isRunning();
    AbstractResourceTask::start();
    if (wasRunning || !isRunning())
        return;
    if (const auto item = takeQueuedItem())
        return processFrom(item);
    logger().warn("upload job didn't contain any resources to upload: {0}", resources());
    finish(TaskState::COMPLETED);
}

void UploadJob::stop()
{
    if (isRunning())
        AbstractResourceTask::stop();
}

int UploadJob::getCountOfQueuedResources() const
{
    return static_cast<int>(std::ranges::count(items(), UploadState::QUEUED, &UploadFileItem::uploadState));
}

QString UploadJob::name() const
{
    return formatText("{0} {1}", localized(LocalizationKeys::LOC_UPLOAD_JOB), uniqueId());
}

Value UploadJob::guiIconSource() const
{
    return priority() ? priority()->icon() : Value();
}

std::uint32_t UploadJob::readFrom(ByteBuffer& bytes)
{
    const auto objectVersion = AbstractResourceTask::readFrom(bytes);
    if (isRunning() && currentItem())
        currentItem()->addEventListener(ResourceEvent::PROPERTY_CHANGE, this, &UploadJob::itemChanged);
    return objectVersion;
}

void UploadJob::uploadItem(const std::shared_ptr<UploadFileItem>& item)
{
    logger().info("started uploading item: {0}", item);
    // Listen first: whoever hears of UPLOADING may answer with the outcome at once.
    item->addEventListener(ResourceEvent::PROPERTY_CHANGE, this, &UploadJob::itemChanged);
    item->setUploadState(UploadState::UPLOADING);
}

bool UploadJob::canSwitchToCancel() const
{
    return !currentItem() || currentItem()->uploadState() != UploadState::UPLOADING;
}

UploadJob::Items UploadJob::items() const
{
    return resources() ? resources()->toVector<UploadFileItem>() : Items();
}

std::shared_ptr<UploadFileItem> UploadJob::takeQueuedItem()
{
    while (resources() && resources()->length() > 0) {
        auto item = resources()->removeItemAt(0).as<std::shared_ptr<UploadFileItem>>();
        setCurrentItem(item);
        if (item->uploadState() == UploadState::QUEUED) {
            logger().debug("found queued item to upload {0}", item);
            return item;
        }
        logger().debug("found item that cannot be uploaded {0}", item);
        if (item->uploadState() == UploadState::SKIP)
            _skippedItems.push_back(item);
    }
    setCurrentItem(nullptr);
    return nullptr;
}

/// Items that end within their upload step follow each other in this loop, so that no number of them can
/// exhaust the stack.
void UploadJob::processFrom(std::shared_ptr<UploadFileItem> item)
{
    for (; item; item = takeQueuedItem()) {
        {
            const QScopedValueRollback step(_inUploadStep, true);
            uploadItem(item);
        }
        if (currentItem() || !isRunning())
            return;
        if (state() == TaskState::CANCELING)
            return finish(TaskState::CANCELED);
    }
    logger().info("no more items to process; job {0} finished", this);
    finish(TaskState::COMPLETED);
}

void UploadJob::itemChanged(ResourceEvent& event)
{
    const auto item = currentItem();
    if (!item)
        return logger().error("received resource property change without having set UploadItem! {0}", event);
    // By identity, since the item's creator names that property.
    if (event.property() != item->getProperty(UploadFileItem::PROPERTY_UPLOADSTATE).get())
        return;
    const char* outcome = outcomeOf(item->uploadState());
    if (!outcome)
        return;

    item->removeEventListener(ResourceEvent::PROPERTY_CHANGE, this, &UploadJob::itemChanged);
    logger().info("upload for item {0} {1}; process next", item, outcome);
    if (item->uploadState() == UploadState::SKIP)
        _skippedItems.push_back(item);
    setCurrentItem(nullptr);

    if (_inUploadStep)
        return;
    if (state() == TaskState::CANCELING)
        finish(TaskState::CANCELED);
    else if (state() == TaskState::STARTED)
        processFrom(takeQueuedItem());
}

void UploadJob::finish(TaskState::Ref state)
{
    resetSkippedItems();
    setState(state);
}

void UploadJob::resetSkippedItems()
{
    if (!_skippedItems.empty())
        logger().info("detected {0} items skipped by this job, reset them to queued now",
                      _skippedItems.size());
    for (const auto& item : std::exchange(_skippedItems, {}))
        item->setUploadState(UploadState::QUEUED);

    for (const auto& item : items()) {
        if (item->uploadState() != UploadState::SKIP)
            continue;
        logger().info("detected item {0} skipped by another job, reset it to queued now", item);
        item->setUploadState(UploadState::QUEUED);
    }
}

} // namespace sarvint
