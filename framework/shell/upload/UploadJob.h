#pragma once

#include "framework/logic/basics/tasks/AbstractResourceTask.h"
#include "framework/shell/upload/UploadFileItem.h"

namespace sarvint {

/// Works through a list of UploadFileItems, which it uses up. It marks one queued item at a time as UPLOADING
/// and waits until that is UPLOADED, SKIP or FAILED. Moving the bytes and setting that state, at once or
/// later, is up to an override of `uploadItem` or to whoever watches the items.
class UploadJob : public AbstractResourceTask, public GUIItemResource {
    REFLECT(UploadJob, "de.sarvint.shell.upload", AbstractResourceTask, GUIItemResource)

public:
    static constexpr auto PROPERTY_TARGET = "TARGET";
    static constexpr auto PROPERTY_CURRENTITEM = "CURRENTITEM";

    /// No job starts out running: STARTED and CANCELING leave it UNINITIALIZED.
    explicit UploadJob(const std::shared_ptr<UploadTarget>& target = nullptr,
                       TaskState::Ref initialState = nullptr);

    void setResources(const std::shared_ptr<UniqueResourceList>& resources) override;
    /// No part of the stored form.
    std::shared_ptr<UploadTarget> target() const { return _target.get(); }
    void setTarget(const std::shared_ptr<UploadTarget>& target) { _target.set(target); }
    std::shared_ptr<UploadFileItem> currentItem() const { return _currentItem.get(); }
    void setCurrentItem(const std::shared_ptr<UploadFileItem>& item) { _currentItem.set(item); }

    bool canStart() const override;
    void start() override;
    /// The job is CANCELED once its current item has an outcome. Does nothing unless it runs.
    void stop() override;

    bool hasQueuedResources() const { return getCountOfQueuedResources() > 0; }
    int getCountOfQueuedResources() const;

    QString name() const override;
    const EnumForGUI* guiItemType() const override { return priority().get(); }
    Value guiIconSource() const override;

    std::uint32_t readFrom(ByteBuffer& bytes) override;

protected:
    /// An override calls this first.
    virtual void uploadItem(const std::shared_ptr<UploadFileItem>& item);
    bool canSwitchToCancel() const override;
    bool refusesUnknownProperties() const override { return true; }

    /// While a subclass raises this, it may set the resources in any state.
    bool _constructing = true;

private:
    using Items = std::vector<std::shared_ptr<UploadFileItem>>;

    Items items() const;
    std::shared_ptr<UploadFileItem> takeQueuedItem();
    void processFrom(std::shared_ptr<UploadFileItem> item);
    void itemChanged(ResourceEvent& event);
    void finish(TaskState::Ref state);
    void resetSkippedItems();

    Field<std::shared_ptr<UploadTarget>> _target;
    Field<std::shared_ptr<UploadFileItem>> _currentItem;
    Items _skippedItems;
    bool _inUploadStep = false;
};

} // namespace sarvint
