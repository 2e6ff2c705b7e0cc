/*
 * Turns numbers, texts and nested values into bytes and back. Writing appends and leaves the read
 * position alone; reading goes through take(), which checks what is left and moves the position.
 * writeObject and readObject recurse with a marker byte before each value, so the two must agree
 * on markers, count widths and order. Both hold a Nesting for each level and share one depth
 * count.
 */
#include "platform/runtime/bytes/ByteBuffer.h"

#include <QStringDecoder>
#include <QtEndian>

#include <bit>
#include <limits>

namespace platform {
namespace {

// A plain value takes a level too: starting from depth 0, a number inside 127 lists passes and one
// inside 128 raises.
constexpr int MAX_DEPTH = 128;

/// The first byte of a value in the generic encoding. All are high, so that such a value does not pass for a
/// short text, nor the other way round.
enum Marker : std::uint8_t { Null = 0xF0, Flag, Number, Text, List, Map, TypeName };

QString decoded(QByteArrayView utf8)
{
    using enum QStringDecoder::Flag;
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call. ConvertInitialBom keeps a leading U+FEFF, which would otherwise be dropped from the
    // text.
    QStringDecoder decoder(QStringDecoder::Utf8, Stateless | ConvertInitialBom);
    // The decoding happens in the conversion to QString, so hasError means something only after
    // this line.
    QString text = decoder(utf8);
    if (decoder.hasError())
        throw IOError("A stored text is not UTF-8.");
    return text;
}

} // namespace

ByteBuffer::Nesting::Nesting(ByteBuffer& buffer) : _buffer(buffer)
{
    // Tested before the count goes up, because a constructor that throws gets no destructor call
    // to lower it again.
    if (_buffer._depth == MAX_DEPTH)
        throw IOError("The data is nested too deeply.");
    ++_buffer._depth;
}

void ByteBuffer::setPosition(qsizetype position)
{
    if (position < 0 || position > length())
        throw RangeError("The position lies outside the data.");
    _position = position;
}

template<class T>
void ByteBuffer::write(T number)
{
    _data.resize(length() + sizeof number);
    // length() already includes the new bytes here, so the number fills the last ones. The 32-bit
    // 258 becomes 00 00 01 02.
    qToBigEndian(number, _data.data() + length() - sizeof number);
}

void ByteBuffer::writeBoolean(bool flag)
{
    write<std::uint8_t>(flag);
}

void ByteBuffer::writeInt(std::int32_t number)
{
    write(number);
}

void ByteBuffer::writeUnsignedInt(std::uint32_t number)
{
    write(number);
}

void ByteBuffer::writeDouble(double number)
{
    // The bit pattern is stored, so infinities and the sign of zero survive.
    write(std::bit_cast<quint64>(number));
}

void ByteBuffer::writeText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 40000 times "é" makes 80000 bytes and is
    // refused. Nothing has been written by then.
    if (utf8.size() > std::numeric_limits<std::uint16_t>::max())
        throw RangeError("A text of more than 65535 bytes cannot be stored.");
    write<std::uint16_t>(utf8.size());
    _data += utf8;
}

void ByteBuffer::writeBytes(const QByteArray& bytes)
{
    writeUnsignedInt(bytes.size());
    _data += bytes;
}

void ByteBuffer::writeObject(const Value& value)
{
    const Nesting nesting(*this);
    if (value.isNull()) {
        write<std::uint8_t>(Null);
    } else if (value.isBool()) {
        write<std::uint8_t>(Flag);
        writeBoolean(value.as<bool>());
    } else if (value.isNumber()) {
        write<std::uint8_t>(Number);
        writeDouble(value.as<double>());
    } else if (value.isText()) {
        write<std::uint8_t>(Text);
        // Behind a 32-bit count, so a text value may exceed 65535 bytes; map keys and type names
        // go through writeText and may not.
        writeBytes(value.as<QString>().toUtf8());
    } else if (value.isList()) {
        const auto list = value.as<ValueList>();
        write<std::uint8_t>(List);
        writeUnsignedInt(list.size());
        for (const Value& element : list)
            writeObject(element);
    } else if (value.isMap()) {
        const auto map = value.as<ValueMap>();
        write<std::uint8_t>(Map);
        writeUnsignedInt(map.size());
        for (const auto& [key, element] : map) {
            writeText(key);
            writeObject(element);
        }
    } else if (value.isType()) {
        write<std::uint8_t>(TypeName);
        writeText(value.as<const Type*>()->name());
    } else {
        throw TypeError("An object of type " + value.type()->name() + " has no stored form.");
    }
}

QByteArrayView ByteBuffer::take(qsizetype count)
{
    if (count > bytesAvailable())
        throw EOFError("The data ends early.");
    _position += count;
    // The view points into _data and must be decoded or copied before the buffer is written to
    // again.
    return QByteArrayView(_data).sliced(_position - count, count);
}

template<class T>
T ByteBuffer::read()
{
    return qFromBigEndian<T>(take(sizeof(T)).data());
}

bool ByteBuffer::readBoolean()
{
    return read<std::uint8_t>() != 0;
}

std::int32_t ByteBuffer::readInt()
{
    return read<std::int32_t>();
}

std::uint32_t ByteBuffer::readUnsignedInt()
{
    return read<std::uint32_t>();
}

double ByteBuffer::readDouble()
{
    return std::bit_cast<double>(read<quint64>());
}

QString ByteBuffer::readText()
{
    return decoded(take(read<std::uint16_t>()));
}

QByteArray ByteBuffer::readBytes()
{
    return take(readUnsignedInt()).toByteArray();
}

Value ByteBuffer::readObject()
{
    const Nesting nesting(*this);
    switch (read<std::uint8_t>()) {
    case Null: return {};
    case Flag: return readBoolean();
    case Number: return readDouble();
    case Text: return decoded(take(readUnsignedInt()));
    case List: {
        ValueList list;
        // The count is not used to reserve memory. Each element needs at least its marker byte, so
        // a false count ends in an EOFError.
        for (auto count = readUnsignedInt(); count > 0; --count)
            list.push_back(readObject());
        return list;
    }
    case Map: {
        ValueMap map;
        for (auto count = readUnsignedInt(); count > 0; --count) {
            // Read in a statement of its own: an assignment evaluates its right side first, so a
            // key read inside map[...] would come after its value.
            const QString key = readText();
            map[key] = readObject();
        }
        return map;
    }
    case TypeName: return Type::byName(readText());
    default: throw IOError("The data is no encoded value.");
    }
}

} // namespace platform
