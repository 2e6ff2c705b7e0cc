/*
 * Writes values into a ByteBuffer and reads them back, checking the byte layout, the generic
 * encoding of objects and the errors on damaged input. Writes append at the end and reads go on
 * where the last one stopped, so no rewinding is needed between them.
 */
#include "platform/runtime/bytes/ByteBuffer.h"

#include "tests/support/Testing.h"

using namespace rig;

TEST(ByteBuffer, NumbersAreBigEndianAndTextsCountTheirBytes)
{
    ByteBuffer bytes;
    bytes.writeBoolean(true);
    bytes.writeInt(-2);
    bytes.writeUnsignedInt(0x80000001);
    bytes.writeDouble(1.5);
    bytes.writeText("aü");
    // A text is preceded by its length in two bytes, counted in UTF-8: "aü" has two characters but
    // three bytes.
    EXPECT_EQ(bytes.data(), QByteArray::fromHex("01 fffffffe 80000001 3ff8000000000000 0003 61c3bc"));

    EXPECT_TRUE(bytes.readBoolean());
    EXPECT_EQ(bytes.readInt(), -2);
    EXPECT_EQ(bytes.readUnsignedInt(), 0x80000001);
    EXPECT_EQ(bytes.readDouble(), 1.5);
    EXPECT_EQ(bytes.readText(), "aü");
    EXPECT_THROW(bytes.readBoolean(), EOFError);

    bytes.writeText(QString(65535, 'a'));
    // 32768 characters of two bytes make 65536, one more than the length field can hold.
    EXPECT_THROW(bytes.writeText(QString(32768, u'ü')), RangeError);
    EXPECT_EQ(bytes.readText().size(), 65535);
}

TEST(ByteBuffer, PlainValuesSurviveTheGenericEncodingAndObjectsAreRefused)
{
    const Value value = ValueMap{{"list", ValueList{1, 0.5, true, nullptr, Type::text(), ""}},
                                 {"long", QChar::ByteOrderMark + QString(70000, 'x')}};
    ByteBuffer bytes;
    bytes.writeObject(value);
    EXPECT_EQ(bytes.readObject(), value);
    EXPECT_THROW(bytes.writeObject(std::make_shared<Object>()), TypeError);
}

TEST(ByteBuffer, DamagedDataRaises)
{
    // Nesting this deep has to end in an IOError before recursion exhausts the stack.
    const QByteArray endlessNesting = QByteArray("f4 00000001").repeated(100000);
    for (const QByteArray& hex : QList<QByteArray>{"", "00", "f2 3ff8", "f3 ffffffff 61", "f3 00000001 c3",
                                                   "f4 ffffffff f0", "f5 7fffffff", endlessNesting})
        EXPECT_THROW(ByteBuffer(QByteArray::fromHex(hex)).readObject(), IOError) << hex.left(20).constData();
}
