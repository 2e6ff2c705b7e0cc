/*
 * Covers upload jobs, their items, and the UploadManager that runs one job at a time while its
 * connection is ready. Line stands for a connection that is logged in at once. A plain UploadJob
 * leaves its item UPLOADING until a test sets the next state, and that change moves the job on;
 * ReadingJob finishes each item itself and records the contents, which shows the order. The
 * manager is a shared instance, and frames and time pass only through stepFrame() and advance().
 */
#include "framework/communication/connection/ConnectionTask.h"
#include "framework/logic/basics/serialization/SerializationManager.h"
#include "framework/shell/upload/UploadManager.h"
#include "tests/support/Themed.h"

using namespace rig;
using namespace sarvint;

namespace {

using Item = std::shared_ptr<UploadFileItem>;

class Document : public Object, public FileItem {
    REFLECT(Document, "test.upload", Object, FileItem)

public:
    // The default name allows an empty document that readFrom() then fills.
    explicit Document(QString name = {}) : _name(std::move(name)) {}

    File file() const override { return File::documentsDirectory().resolvePath(_name); }
    void writeTo(ByteBuffer& bytes) const override { bytes.writeText(_name); }
    std::uint32_t readFrom(ByteBuffer& bytes) override
    {
        _name = bytes.readText();
        return 1;
    }

private:
    QString _name;
};

// A target that can be stored, since it inherits the reading and writing of Document.
class Folder : public Document, public UploadTarget {
    REFLECT(Folder, "test.upload", Document, UploadTarget)

public:
    using Document::Document;
};

// A target without any way to be stored, used to provoke the refusal to write.
class Socket : public Object, public UploadTarget {
    REFLECT(Socket, "test.upload", Object, UploadTarget)
};

class Line : public ConnectionTask {
public:
    using ConnectionTask::internalSetConnectionState;

    Line() : ConnectionTask(std::make_shared<ConnectionTarget>(), std::make_shared<Credentials>())
    {
        // Runs the overrides below, since the object is already a Line here, so it is connected
        // and logged in when the constructor returns.
        start();
    }

private:
    void internalConnect() override { internalSetConnectionState(ConnectionState::CONNECTED); }
    void internalLogin() override { internalSetLoginState(LoginState::LOGGED_IN); }
};

/// Reads each file whole, within the upload step.
class ReadingJob : public UploadJob {
public:
    // Not owned, and null until readingJob() sets it, which must happen before the job runs.
    QByteArrayList* received = nullptr;

protected:
    void uploadItem(const Item& item) override
    {
        UploadJob::uploadItem(item);
        try {
            *received << item->openFileSource()->input().readAll();
            // Closed before the state is set, because that state change already sends the job to
            // its next item.
            item->closeFileSource();
            item->setUploadState(UploadState::UPLOADED);
        } catch (const IOError&) {
            // A missing file fails only its own item, and the job goes on with the rest.
            item->setUploadState(UploadState::FAILED);
        }
    }
};

// The state and the note live in properties whose types the item checks, so both are given
// explicitly.
Item itemOf(const QString& name, UploadState::Ref state = UploadState::QUEUED,
            const std::shared_ptr<UploadTarget>& target = nullptr)
{
    return std::make_shared<UploadFileItem>(
        std::make_shared<Document>(name), std::make_shared<Property>("state", &typeOf<UploadState>(), state),
        std::make_shared<Property>("note", &Type::text(), ""), target);
}

template<class Job = UploadJob>
std::shared_ptr<Job> jobOf(const std::vector<Item>& items)
{
    const auto list = std::make_shared<UniqueResourceList>(typeOf<UploadFileItem>());
    list->setItems({items.begin(), items.end()});
    auto job = std::make_shared<Job>();
    job->setResources(list);
    return job;
}

template<class T>
std::shared_ptr<T> readBack(const T& resource)
{
    ByteBuffer bytes;
    SerializationManager::writeSerializable(resource, bytes);
    // Writing leaves the position at the end, so it has to go back before reading. A resource of
    // another type comes back as null.
    bytes.setPosition(0);
    return std::dynamic_pointer_cast<T>(SerializationManager::readSerializable(bytes));
}

using UploadJobTest = Themed;
using UploadFileItemTest = Themed;

class UploadQueue : public Themed {
protected:
    // Gives the shared manager a ready connection for each test.
    UploadQueue() { manager.setConnection(line); }

    /// A job of real files, each of which holds its own name.
    std::shared_ptr<ReadingJob> readingJob(const QStringList& names,
                                           TaskPriority::Ref priority = TaskPriority::STANDARD)
    {
        std::vector<Item> items;
        for (const auto& name : names) {
            // This one name gets no file, so that opening it fails.
            if (name != "missing")
                Document(name).file().write(name.toUtf8());
            items.push_back(itemOf(name));
        }
        auto job = jobOf<ReadingJob>(items);
        job->received = &received;
        job->setPriority(priority);
        return job;
    }

    UploadManager& manager = UploadManager::instance();
    std::shared_ptr<Line> line = std::make_shared<Line>();
    QByteArrayList received;
};

TEST_F(UploadQueue, RunsByPriorityAndOfEqualJobsTheNewestFirst)
{
    const auto promoted = readingJob({"promoted"}, TaskPriority::LOWEST);
    for (const auto& job :
         {promoted, readingJob({"high"}, TaskPriority::HIGH), readingJob({"older"}),
          readingJob({"newer 1", "missing", "newer 2"}), readingJob({"low"}, TaskPriority::LOW)})
        EXPECT_TRUE(manager.addUploadJob(job));
    // Raised only after it was queued, so the order must follow the priority at the time of
    // running.
    promoted->setPriority(TaskPriority::HIGHER);
    // Adding does not run anything within the same frame.
    EXPECT_THAT(received, IsEmpty());

    advance(1s);
    // "newer" was added after "older" at equal priority and so goes first; its missing file leaves
    // no entry and does not end the job.
    EXPECT_THAT(received, ElementsAre("promoted", "high", "newer 1", "newer 2", "older", "low"));
    EXPECT_EQ(promoted->state(), TaskState::COMPLETED);
    EXPECT_FALSE(manager.currentJob());
    // An idle queue leaves no timer behind.
    EXPECT_FALSE(Clock::instance().nextDue());
}

TEST_F(UploadQueue, StopCancelsTheJobAfterItsCurrentItemAndStartsNothing)
{
    const auto first = itemOf("1");
    const auto skippedElsewhere = itemOf("2", UploadState::SKIP);
    // Added first, so of the two equal jobs it is the one that waits.
    manager.addUploadJob(readingJob({"waiting"}));
    const auto job = jobOf({first, skippedElsewhere});
    manager.addUploadJob(job);
    stepFrame();
    // A running job cannot be taken out of the queue.
    EXPECT_FALSE(manager.removeUploadJob(job));

    manager.stop();
    // The current item may still finish, so the job is only CANCELING until that item's state
    // changes.
    EXPECT_EQ(job->state(), TaskState::CANCELING);
    first->setUploadState(UploadState::UPLOADED);
    EXPECT_EQ(job->state(), TaskState::CANCELED);
    // Cancelling queues skipped items again, just as completing does.
    EXPECT_EQ(skippedElsewhere->uploadState(), UploadState::QUEUED);
    EXPECT_FALSE(manager.addUploadJob(job));
    EXPECT_TRUE(manager.hasCanceledJobsWithQueuedItems());
    advance(1s);
    EXPECT_THAT(received, IsEmpty());

    manager.start();
    // start() takes up the waiting job within the call, with no frame in between.
    EXPECT_THAT(received, ElementsAre("waiting"));
    EXPECT_TRUE(manager.removeUploadJob(job));
    EXPECT_FALSE(manager.hasCanceledJobsWithQueuedItems());
}

TEST_F(UploadQueue, StopAlsoHoldsBackAJobThatWasAddedInTheSameFrame)
{
    manager.addUploadJob(readingJob({"file"}));
    // The start that adding had prepared for the next frame must be dropped here.
    manager.stop();
    advance(1s);
    EXPECT_THAT(received, IsEmpty());
}

TEST_F(UploadQueue, ALostConnectionStopsTheJobAndTheQueueUntilItIsStartedAgain)
{
    manager.addUploadJob(readingJob({"waiting"}));
    const auto job = jobOf({itemOf("1"), itemOf("2")});
    manager.addUploadJob(job);
    stepFrame();

    const LogCapture log;
    line->internalSetConnectionState(ConnectionState::BROKEN);
    // The job ends only with its current item; the second one stays queued and is not tried on the
    // broken line.
    job->currentItem()->setUploadState(UploadState::FAILED);
    EXPECT_EQ(job->state(), TaskState::CANCELED);
    EXPECT_EQ(job->getCountOfQueuedResources(), 1);
    advance(1s);
    EXPECT_THAT(log.lines(), Contains("error: cannot process new job because connection isn't ready"));

    line = std::make_shared<Line>();
    manager.setConnection(line);
    advance(1s);
    // A fresh connection does not restart the queue by itself; that takes start().
    EXPECT_THAT(received, IsEmpty());
    manager.start();
    EXPECT_THAT(received, ElementsAre("waiting"));
}

TEST_F(UploadQueue, AJobThatMustNotProcessWaitsUntilItMay)
{
    const auto job = readingJob({"file"});
    job->setShouldProcess(false);
    // Refused for now, and neither the manager nor the job itself can start it while the flag is
    // off.
    EXPECT_FALSE(manager.addUploadJob(job));
    manager.start();
    job->start();
    EXPECT_EQ(job->getCountOfQueuedResources(), 1);

    job->setShouldProcess(true);
    // No further call to add or start it is made: allowing it is enough for the next frame.
    stepFrame();
    EXPECT_THAT(received, ElementsAre("file"));
}

TEST_F(UploadQueue, AResetOfTheRunningJobLetsTheNextOneRun)
{
    manager.addUploadJob(readingJob({"waiting"}));
    const auto job = jobOf({itemOf("1"), itemOf("2")});
    manager.addUploadJob(job);
    stepFrame();
    ASSERT_EQ(manager.currentJob(), job);

    // Reset in the middle of an item. The manager has to let go of the job, or "waiting" would
    // never get its turn.
    job->reset();
    EXPECT_EQ(job->state(), TaskState::INITIALIZED);
    advance(1s);
    EXPECT_THAT(received, ElementsAre("waiting"));
    // The reset job is not picked up again; it would otherwise be current, with its first item
    // uploading.
    EXPECT_FALSE(manager.currentJob());
}

TEST_F(UploadJobTest, PassesOverWhatIsNotQueuedAndQueuesSkippedItemsAgainAtItsEnd)
{
    const std::vector items{itemOf("done", UploadState::UPLOADED), itemOf("skip", UploadState::SKIP),
                            itemOf("1"), itemOf("blocked", UploadState::BLOCKED), itemOf("2")};
    const auto job = jobOf(items);
    job->start();
    // A second start changes nothing, and the job stays at the first queued item.
    job->start();
    EXPECT_EQ(job->currentItem(), items[2]);
    EXPECT_EQ(items[2]->uploadState(), UploadState::UPLOADING);

    items[2]->setAdditionalUploadInformation("50 %");
    items[2]->setUploadState(UploadState::SKIP);
    // A change of state clears the note that belonged to the previous one.
    EXPECT_EQ(items[2]->additionalUploadInformation(), "");
    // Setting the property by name drives the job just as setUploadState() does.
    items[4]->getProperty("UPLOADSTATE")->setValue(UploadState::UPLOADED);
    EXPECT_EQ(job->state(), TaskState::COMPLETED);
    EXPECT_EQ(job->resources()->length(), 0);
    // Both items, skipped before and during the run, are queued again; a blocked one stays
    // blocked.
    EXPECT_EQ(items[1]->uploadState(), UploadState::QUEUED);
    EXPECT_EQ(items[2]->uploadState(), UploadState::QUEUED);
    EXPECT_EQ(items[3]->uploadState(), UploadState::BLOCKED);
}

TEST_F(UploadJobTest, GetsThroughThousandsOfItemsThatAWatcherEndsAtOnce)
{
    std::vector<Item> items(5000);
    for (auto& item : items) {
        item = std::make_shared<UploadFileItem>();
        // Ends each item inside the event that announces its start. A job that called itself for
        // the next item would nest 5000 deep. The captured reference stays valid because the
        // vector is not resized.
        item->addEventListener(ResourceEvent::PROPERTY_CHANGE, [&item] {
            if (item->uploadState() == UploadState::UPLOADING)
                item->setUploadState(UploadState::UPLOADED);
        });
    }
    const auto job = jobOf(items);
    job->start();
    EXPECT_EQ(job->state(), TaskState::COMPLETED);
    EXPECT_EQ(items.back()->uploadState(), UploadState::UPLOADED);
}

TEST_F(UploadJobTest, TakesItsResourcesOnceAndNeverStartsOutRunning)
{
    // A job without resources cannot take over a running state, so STARTED becomes UNINITIALIZED.
    EXPECT_EQ(UploadJob(nullptr, TaskState::STARTED).state(), TaskState::UNINITIALIZED);
    EXPECT_THROW(UploadJob(nullptr, TaskState::CANCELED).setResources(nullptr), IllegalTaskTransition);

    UploadJob empty(nullptr, TaskState::INITIALIZED);
    EXPECT_FALSE(empty.canStart());
    empty.stop();
    // With nothing to upload, starting leads straight to COMPLETED, although canStart() was false.
    empty.start();
    EXPECT_EQ(empty.state(), TaskState::COMPLETED);
    EXPECT_TRUE(empty.name().endsWith(formatText(" {0}", empty.uniqueId())));
}

TEST_F(UploadJobTest, ReadsBackAsItWasWrittenAndGoesOnFromThere)
{
    const auto job =
        jobOf({itemOf("1", UploadState::QUEUED, std::make_shared<Folder>("inbox")), itemOf("2")});
    job->setPriority(TaskPriority::HIGH);
    EXPECT_EQ(readBack(*job)->getCountOfQueuedResources(), 2);
    job->start();
    job->currentItem()->setAdditionalUploadInformation("50 %");

    // Written in the middle of the first item, so the copy has to carry the current item, its
    // state and its note.
    const auto copy = readBack(*job);
    const auto item = copy->currentItem();
    EXPECT_EQ(copy->priority(), TaskPriority::HIGH);
    EXPECT_EQ(item->fileItem()->file().name(), "1");
    EXPECT_EQ(item->uploadState(), UploadState::UPLOADING);
    EXPECT_EQ(item->additionalUploadInformation(), "50 %");
    EXPECT_EQ(dynamic_cast<Folder&>(*item->uploadTarget()).file().name(), "inbox");

    // Ending the item in the copy moves the copy on, so it is again tied to its items after
    // reading.
    item->setUploadState(UploadState::UPLOADED);
    EXPECT_EQ(copy->currentItem()->fileItem()->file().name(), "2");
    EXPECT_FALSE(copy->currentItem()->uploadTarget());
}

TEST_F(UploadQueue, WhatCouldNotBeReadBackRefusesToBeWritten)
{
    EXPECT_EQ(messageOf([] { readBack(*itemOf("1", UploadState::QUEUED, std::make_shared<Socket>())); }),
              "An upload item cannot be stored when its target is not Serializable.");
    // Without a file item there is nothing to store, and that raises a different error.
    EXPECT_THROW(readBack(UploadFileItem()), TypeError);
    EXPECT_EQ(messageOf([&] { readBack(manager); }),
              "UploadManager serialization support not yet implemented");
}

TEST_F(UploadFileItemTest, RefusesAStateOrInformationPropertyThatItCouldNotSet)
{
    const auto property = [](const Type& type, const Value& value) {
        return std::make_shared<Property>("shared", &type, value);
    };
    const auto state = property(typeOf<UploadState>(), UploadState::QUEUED);
    EXPECT_THROW(UploadFileItem(nullptr, property(Type::text(), ""), property(Type::text(), "")),
                 ArgumentError);
    EXPECT_THROW(UploadFileItem(nullptr, state, property(Type::integer(), 0)), ArgumentError);
    // A property without a type is refused as well, not taken as fitting.
    EXPECT_THROW(UploadFileItem(nullptr, state, std::make_shared<Property>("untyped")), ArgumentError);

    UploadFileItem item(nullptr, state, property(Type::text(), "50 %"));
    // The text property passed in is the one cleared here, which is why its type had to be checked
    // first.
    item.setUploadState(UploadState::UPLOADING);
    EXPECT_EQ(item.additionalUploadInformation(), "");
}

TEST_F(UploadFileItemTest, AnnouncesItsStreamAndKeepsOthersFromSettingIt)
{
    const auto item = itemOf("file");
    item->fileItem()->file().write("content");
    QStringList events;
    for (const auto type : {UploadItemEvent::STREAM_OPENED, UploadItemEvent::STREAM_CLOSED})
        item->addEventListener(type,
                               [&](UploadItemEvent& event) { events << QString::fromUtf8(event.type()); });

    const auto stream = item->openFileSource();
    EXPECT_EQ(item->sourceStream(), stream);
    // Only opening and closing may change the stream, although it can be read as a property.
    EXPECT_THROW(item->setProperty("SOURCESTREAM", nullptr), PropertyError);
    item->closeFileSource();
    // A second close does nothing, so STREAM_CLOSED appears once below.
    item->closeFileSource();
    EXPECT_FALSE(stream->input().isOpen());
    EXPECT_FALSE(item->sourceStream());
    EXPECT_THAT(events, ElementsAre("STREAM_OPENED", "STREAM_CLOSED"));
}

} // namespace
