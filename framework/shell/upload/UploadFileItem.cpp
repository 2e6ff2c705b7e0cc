#include "framework/shell/upload/UploadFileItem.h"

#include "framework/logic/basics/serialization/SerializationManager.h"

namespace sarvint {
namespace {

/// Of whatever type its writer declared.
std::shared_ptr<Property> readProperty(ByteBuffer& bytes)
{
    auto property = std::dynamic_pointer_cast<Property>(SerializationManager::readSerializable(bytes));
    if (!property)
        throw IOError("A stored upload item lacks a property.");
    return property;
}

} // namespace

UploadFileItem::UploadFileItem(const std::shared_ptr<FileItem>& fileItem,
                               const std::shared_ptr<Property>& uploadState,
                               const std::shared_ptr<Property>& information,
                               const std::shared_ptr<UploadTarget>& target)
    : _fileItem(this, PROPERTY_FILEITEM, {.initial = fileItem, .readOnly = true}),
      _uploadState(this, PROPERTY_UPLOADSTATE,
                   {.initial = UploadState::QUEUED, .setter = [this](auto state) { setUploadState(state); }}),
      _information(this, PROPERTY_ADDITIONALUPLOADINFORMATION, {.initial = "", .stored = Stored::No}),
      _sourceStream(this, PROPERTY_SOURCESTREAM, {.readOnly = true, .stored = Stored::No}),
      _uploadTarget(this, PROPERTY_UPLOADTARGET, {.initial = target, .readOnly = true, .stored = Stored::No})
{
    if (uploadState && uploadState->type() != &typeOf<UploadState>())
        throw ArgumentError("The state property of an upload item must be of the type UploadState.");
    // A change of state empties the information, so it must take a text.
    if (information && !(information->type() && Value("").is(*information->type())))
        throw ArgumentError("The information property of an upload item must take a text.");
    adopt(_uploadState, uploadState);
    adopt(_information, information);
}

void UploadFileItem::adopt(FieldBase& field, const std::shared_ptr<Property>& property)
{
    if (!property)
        return;
    field.replace(property);
    property->setChangeListener(this);
}

void UploadFileItem::setUploadState(UploadState::Ref state)
{
    const auto guard = keepAlive(); // its job lets go of an item that is done
    _uploadState.set(state);
    _information.set("");
}

std::shared_ptr<FileStream> UploadFileItem::openFileSource()
{
    if (!fileItem())
        throw TypeError("The upload item has no file.");
    const auto guard = keepAlive();
    auto stream = std::make_shared<FileStream>(fileItem()->file());
    _sourceStream.set(stream);
    announceStream(UploadItemEvent::STREAM_OPENED);
    return stream;
}

void UploadFileItem::closeFileSource()
{
    const auto guard = keepAlive();
    if (const auto stream = sourceStream()) {
        stream->input().close();
        announceStream(UploadItemEvent::STREAM_CLOSED);
    }
    _sourceStream.set(nullptr);
}

void UploadFileItem::announceStream(EventType<UploadItemEvent> type)
{
    dispatchEvent(UploadItemEvent(type, this, _sourceStream.property().get(), {}, {}));
}

QString UploadFileItem::toString() const
{
    return AbstractUniqueResource::toString()
           + formatText("{_fileItem={0},_uploadState={1},_additionalUploadInformation={2},_sourceStream={3},"
                        "_uploadTarget={4}}",
                        _fileItem, _uploadState, _information, _sourceStream, _uploadTarget);
}

void UploadFileItem::writeTo(ByteBuffer& bytes) const
{
    // Declared as the mere interface, the target would be left out without a word.
    const Value target = uploadTarget();
    if (!target.isNull() && !target.is(typeOf<Serializable>()))
        throw TypeError("An upload item cannot be stored when its target is not Serializable.");
    const Property storedTarget(PROPERTY_UPLOADTARGET, target.isNull() ? &typeOf<Object>() : target.type(),
                                target);

    AbstractUniqueResource::writeTo(bytes);
    SerializationManager::writeSerializable(*_information.property(), bytes);
    SerializationManager::writeSerializable(storedTarget, bytes);
}

std::uint32_t UploadFileItem::readFrom(ByteBuffer& bytes)
{
    const auto objectVersion = AbstractUniqueResource::readFrom(bytes);
    adopt(_information, readProperty(bytes));
    _uploadTarget.set(readProperty(bytes)->value().as<std::shared_ptr<UploadTarget>>());
    return objectVersion;
}

} // namespace sarvint
