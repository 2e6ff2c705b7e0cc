#pragma once

#include "framework/logic/basics/resources/AbstractUniqueResource.h"
#include "framework/shell/upload/UploadSource.h"
#include "framework/shell/upload/UploadState.h"

namespace sarvint {

class UploadItemEvent : public ResourceEvent {
public:
    static constexpr EventType<UploadItemEvent> STREAM_OPENED{"STREAM_OPENED"};
    static constexpr EventType<UploadItemEvent> STREAM_CLOSED{"STREAM_CLOSED"};

    using ResourceEvent::ResourceEvent;
};

/// One file of an UploadJob.
class UploadFileItem : public AbstractUniqueResource, public UploadFileSource {
    REFLECT(UploadFileItem, "de.sarvint.shell.upload", AbstractUniqueResource)

public:
    static constexpr auto PROPERTY_FILEITEM = "FILESOURCE";
    static constexpr auto PROPERTY_UPLOADSTATE = "UPLOADSTATE";
    static constexpr auto PROPERTY_ADDITIONALUPLOADINFORMATION = "INFORMATION";
    static constexpr auto PROPERTY_SOURCESTREAM = "SOURCESTREAM";
    static constexpr auto PROPERTY_UPLOADTARGET = "UPLOADTARGET";

    /// The two properties may be shared with others, such as a row that shows them; the information must take
    /// a text. Either of another type raises an ArgumentError. Without them the item has its own, and starts
    /// QUEUED.
    explicit UploadFileItem(const std::shared_ptr<FileItem>& fileItem = nullptr,
                            const std::shared_ptr<Property>& uploadState = nullptr,
                            const std::shared_ptr<Property>& information = nullptr,
                            const std::shared_ptr<UploadTarget>& target = nullptr);

    std::shared_ptr<FileItem> fileItem() const { return _fileItem.get(); }
    std::shared_ptr<UploadTarget> uploadTarget() const { return _uploadTarget.get(); }
    /// Null unless the source is open.
    std::shared_ptr<FileStream> sourceStream() const { return _sourceStream.get(); }

    UploadState::Ref uploadState() const { return _uploadState.get(); }
    /// Empties the information afterwards.
    void setUploadState(UploadState::Ref state);
    Value additionalUploadInformation() const { return _information.get(); }
    void setAdditionalUploadInformation(const Value& information) { _information.set(information); }

    std::shared_ptr<FileStream> openFileSource() override;
    void closeFileSource() override;

    QString toString() const override;
    /// Raises a TypeError for an item that could not be read back: one without a file item, or whose target
    /// is not Serializable.
    void writeTo(ByteBuffer& bytes) const override;
    /// The item gets state and information properties of its own.
    std::uint32_t readFrom(ByteBuffer& bytes) override;

protected:
    bool refusesUnknownProperties() const override { return true; }

private:
    void adopt(FieldBase& field, const std::shared_ptr<Property>& property);
    void announceStream(EventType<UploadItemEvent> type);

    Field<std::shared_ptr<FileItem>> _fileItem;
    Field<UploadState::Ref> _uploadState;
    Field<Value> _information;
    Field<std::shared_ptr<FileStream>> _sourceStream;
    Field<std::shared_ptr<UploadTarget>> _uploadTarget;
};

} // namespace sarvint
