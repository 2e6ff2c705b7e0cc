#pragma once

#include "framework/logic/basics/serialization/Serializable.h"
#include "platform/runtime/files/File.h"

namespace sarvint {

/// A file that is open for reading, as an object that a property can hold.
class FileStream : public Object {
    REFLECT(FileStream, "de.sarvint.shell.upload", Object)

public:
    /// Raises an IOError when the file cannot be read.
    explicit FileStream(const File& file) : _input(file.openForReading()) {}

    QIODevice& input() const { return *_input; }

private:
    std::unique_ptr<QIODevice> _input;
};

class UploadSource {
public:
    virtual ~UploadSource() = default;
};

class UploadFileSource : public UploadSource {
public:
    virtual std::shared_ptr<FileStream> openFileSource() = 0;
    virtual void closeFileSource() = 0;
};

/// Where an upload goes; only whoever moves the bytes knows more about it.
class UploadTarget {
    REFLECT_INTERFACE(UploadTarget, "de.sarvint.shell.upload")

public:
    virtual ~UploadTarget() = default;
};

class FileItem : public Serializable {
    REFLECT_INTERFACE(FileItem, "de.sarvint.shell.upload", Serializable)

public:
    virtual File file() const = 0;
};

} // namespace sarvint
