#pragma once

#include "framework/shell/upload/UploadJob.h"
#include "platform/runtime/time/Frames.h"

namespace sarvint {

class ConnectionTask;

class UploadManagerType : public EnumForGUI {
    ENUMERATION(UploadManagerType, "de.sarvint.shell.upload", EnumForGUI)

public:
    static constexpr Ref DEFAULT{"DEFAULT"};
};

/// Runs one UploadJob at a time, while its connection is logged in: the highest priority first, and of equal
/// ones the newest. A job that ends or is reset leaves it. A lost connection stops the current job; the queue
/// goes on with the next addition or `start`.
class UploadManager : public AbstractUniqueResource, public GUIItemResource {
    REFLECT(UploadManager, "de.sarvint.shell.upload", AbstractUniqueResource, GUIItemResource)

public:
    static constexpr auto PROPERTY_UPLOADJOBS = "UPLOADJOBS";
    static constexpr auto PROPERTY_CURRENTJOB = "CURRENTJOB";
    static constexpr auto PROPERTY_SHOULDPROCESS = "SHOULDPROCESS";

    static UploadManager& instance();

    void setConnection(std::shared_ptr<ConnectionTask> connection);
    /// The jobs that wait, the next one last.
    std::shared_ptr<UniqueResourceList> uploadJobs() const { return _uploadJobs.get(); }
    std::shared_ptr<UploadJob> currentJob() const { return _currentJob.get(); }
    void setCurrentJob(const std::shared_ptr<UploadJob>& job) { _currentJob.set(job); }

    /// True when a job will be selected at the end of the frame.
    bool addUploadJob(const std::shared_ptr<UploadJob>& job);
    /// False for a job that runs or is not in the queue.
    bool removeUploadJob(const std::shared_ptr<UploadJob>& job);
    bool hasCanceledJobsWithQueuedItems() const;

    /// Selects a job at once.
    void start();
    void stop();

    QString name() const override { return QString::number(uniqueId()); }
    const EnumForGUI* guiItemType() const override { return UploadManagerType::DEFAULT.get(); }
    Value guiIconSource() const override { return guiItemType()->icon(); }

    QString toString() const override;
    // Both raise.
    void writeTo(ByteBuffer& bytes) const override;
    std::uint32_t readFrom(ByteBuffer& bytes) override;

protected:
    bool refusesUnknownProperties() const override { return true; }

private:
    UploadManager();

    bool isConnectionReady() const;
    void delayProcessNextJob();
    void selectNewJob();
    void dequeue(const std::shared_ptr<UploadJob>& job);
    void stopCurrentJob();
    void connectionChanged();
    void waitingJobChanged(ResourceEvent& event);
    void currentJobChanged(ResourceEvent& event);
    void continueAfter(UploadJob& job);

    Field<std::shared_ptr<UniqueResourceList>> _uploadJobs;
    Field<std::shared_ptr<UploadJob>> _currentJob;
    Field<bool> _shouldProcess;
    std::shared_ptr<ConnectionTask> _connection;
    EndOfFrameCall _selection;
};

} // namespace sarvint
