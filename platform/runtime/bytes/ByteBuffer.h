#pragma once

#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Value.h"

#include <QByteArray>

#include <cstdint>

namespace platform {

/// The data ended before what was to be read.
struct EOFError : IOError {
    using IOError::IOError;
};

/// Bytes that are appended at the end and read from a position. Numbers are big-endian.
///
/// Reading trusts nothing: data that ends early raises an EOFError, other damage an IOError, and no memory is
/// taken on a count's word.
class ByteBuffer {
public:
    /// Held by a recursive reader or writer for each level that it descends. Raises long before hostile data,
    /// or an object that contains itself, could exhaust the stack.
    class Nesting {
    public:
        explicit Nesting(ByteBuffer& buffer);
        Nesting(const Nesting&) = delete;
        ~Nesting() { --_buffer._depth; }

    private:
        ByteBuffer& _buffer;
    };

    explicit ByteBuffer(QByteArray data = {}) : _data(std::move(data)) {}

    const QByteArray& data() const { return _data; }
    qsizetype length() const { return _data.size(); }
    qsizetype bytesAvailable() const { return length() - _position; }
    qsizetype position() const { return _position; }
    void setPosition(qsizetype position);

    void writeBoolean(bool flag);
    void writeInt(std::int32_t number);
    void writeUnsignedInt(std::uint32_t number);
    void writeDouble(double number);
    /// UTF-8 behind a 16-bit count. A text that needs more raises a RangeError.
    void writeText(const QString& text);
    /// Behind a 32-bit count.
    void writeBytes(const QByteArray& bytes);
    /// The generic encoding: any plain value, with lists and maps of such. An instance of a class could not
    /// be made again and raises a TypeError.
    void writeObject(const Value& value);

    bool readBoolean();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    double readDouble();
    QString readText();
    QByteArray readBytes();
    Value readObject();

private:
    template<class Number>
    void write(Number number);
    template<class Number>
    Number read();
    QByteArrayView take(qsizetype count);

    QByteArray _data;
    qsizetype _position = 0;
    int _depth = 0;
};

} // namespace platform
