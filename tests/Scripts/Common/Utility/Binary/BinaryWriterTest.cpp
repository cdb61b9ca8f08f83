#include "Scripts/Common/Utility/Binary/BinaryWriter.h"
#include "Scripts/Common/Utility/Binary/FileStream.h"
#include "Scripts/Common/Utility/Binary/MemoryStream.h"
#include "Scripts/LuaHost/Extensions/BinaryWriterExtension.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using X = BinaryWriterExtension;
using Bytes = std::vector<uint8_t>;

Bytes Written(const std::function<void(BinaryWriter&)>& write, TextEncoding encoding = TextEncoding::Utf8) {
    auto stream = std::make_shared<MemoryStream>();
    BinaryWriter writer(stream, encoding);
    write(writer);
    return stream->Bytes();
}

struct Golden {
    const char* what;
    std::function<void(BinaryWriter&)> write;
    Bytes bytes;
};

TEST(BinaryWriterExtension, EveryWriteHasItsExactLittleEndianLayout) {
    const Golden cases[] = {
        {"byte", [](BinaryWriter& w) { X::WriteByte(w, 0xFE); }, {0xFE}},
        {"sbyte", [](BinaryWriter& w) { X::WriteSbyte(w, -2); }, {0xFE}},
        {"bool", [](BinaryWriter& w) { X::WriteBool(w, true), X::WriteBool(w, false); }, {0x01, 0x00}},
        {"short", [](BinaryWriter& w) { X::WriteShort(w, -2); }, {0xFE, 0xFF}},
        {"ushort", [](BinaryWriter& w) { X::WriteUShort(w, 0x1234); }, {0x34, 0x12}},
        {"int", [](BinaryWriter& w) { X::WriteInt(w, -2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"uint", [](BinaryWriter& w) { X::WriteUInt(w, 0x12345678u); }, {0x78, 0x56, 0x34, 0x12}},
        {"long",
         [](BinaryWriter& w) { X::WriteLong(w, -2); },
         {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"ulong",
         [](BinaryWriter& w) { X::WriteULong(w, 0x0102030405060708ull); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"float", [](BinaryWriter& w) { X::WriteFloat(w, 1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"double", [](BinaryWriter& w) { X::WriteDouble(w, -2.0); }, {0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
        // 15 x 10^-1, negative: lo 15, mid 0, hi 0, flags scale 1 and the sign bit.
        {"decimal -1.5",
         [](BinaryWriter& w) { X::WriteDecimal(w, -1.5); },
         {0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x01, 0x80}},
        {"decimal 0", [](BinaryWriter& w) { X::WriteDecimal(w, 0.0); }, Bytes(16, 0)},
        // 10^20 needs all three words of the integer.
        {"decimal 1e20",
         [](BinaryWriter& w) { X::WriteDecimal(w, 1e20); },
         {0x00, 0x00, 0x10, 0x63, 0x2D, 0x5E, 0xC7, 0x6B, 0x05, 0, 0, 0, 0, 0, 0, 0}},
        {"char", [](BinaryWriter& w) { X::WriteChar(w, 0xE9); }, {0xC3, 0xA9}},
        {"chars", [](BinaryWriter& w) { X::WriteChars(w, "h\xC3\xA9!"); }, {'h', 0xC3, 0xA9, '!'}},
        {"chars from index",
         [](BinaryWriter& w) { X::WriteChars(w, "h\xC3\xA9!", 1, 2); },
         {0xC3, 0xA9, '!'}},
        {"string", [](BinaryWriter& w) { X::WriteString(w, "h\xC3\xA9"); }, {0x03, 'h', 0xC3, 0xA9}},
        {"empty string", [](BinaryWriter& w) { X::WriteString(w, ""); }, {0x00}},
        {"buffer",
         [](BinaryWriter& w) { X::WriteBuffer(w, std::string("\x00\x01\xFF", 3)); },
         {0x00, 0x01, 0xFF}},
        {"buffer piece", [](BinaryWriter& w) { X::WriteBuffer(w, "abcd", 1, 2); }, {'b', 'c'}},
    };
    for (const Golden& c : cases) {
        EXPECT_EQ(Written(c.write), c.bytes) << c.what;
    }
}

TEST(BinaryWriterExtension, LongTextsCarryAMultiByteLengthPrefix) {
    Bytes bytes = Written([](BinaryWriter& w) { X::WriteString(w, std::string(200, 'a')); });
    ASSERT_EQ(bytes.size(), 202u);
    EXPECT_EQ(bytes[0], 0xC8);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(Bytes(bytes.begin() + 2, bytes.end()), Bytes(200, 'a'));

    Bytes prefix;
    BinaryWriter::AppendLength(16384, prefix);
    EXPECT_EQ(prefix, (Bytes{0x80, 0x80, 0x01}));
}

TEST(BinaryWriterExtension, TheWritersEncodingAppliesToCharactersAndTexts) {
    // U+1F600 takes a surrogate pair in UTF-16; the length prefix counts encoded bytes.
    Bytes bytes =
        Written([](BinaryWriter& w) { X::WriteString(w, "a\xF0\x9F\x98\x80"); }, TextEncoding::Utf16);
    EXPECT_EQ(bytes, (Bytes{0x06, 'a', 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(Written([](BinaryWriter& w) { X::WriteChar(w, 0xE9); }, TextEncoding::Utf16),
              (Bytes{0xE9, 0x00}));
    EXPECT_EQ(TextEncodingByName("UTF-16"), TextEncoding::Utf16);
    EXPECT_THROW(BinaryWriter(std::make_shared<MemoryStream>(), std::string_view("latin-9")), StreamError);
}

TEST(BinaryWriterExtension, RangesOutsideTheirTextOrBufferAreRefusedAndWriteNothing) {
    auto stream = std::make_shared<MemoryStream>();
    BinaryWriter writer(stream);
    EXPECT_THROW(X::WriteChars(writer, "abc", 2, 2), StreamError);
    EXPECT_THROW(X::WriteChars(writer, "abc", -1, 1), StreamError);
    EXPECT_THROW(X::WriteBuffer(writer, "abc", 0, 4), StreamError);
    EXPECT_THROW(X::WriteBuffer(writer, "abc", 4, 0), StreamError);
    EXPECT_THROW(X::WriteBuffer(writer, "abc", 1, -1), StreamError);
    EXPECT_THROW(X::WriteChar(writer, 0xD800), StreamError);
    EXPECT_THROW(X::WriteString(writer, "\xC3"), StreamError);
    EXPECT_THROW(X::WriteDecimal(writer, 1e30), StreamError);
    EXPECT_THROW(X::WriteDecimal(writer, std::numeric_limits<double>::quiet_NaN()), StreamError);
    EXPECT_EQ(stream->GetLength(), 0);
    X::WriteBuffer(writer, "abc", 3, 0);
    EXPECT_EQ(stream->GetLength(), 0);
}

TEST(BinaryWriterExtension, AMemoryStreamRefusesToGrowPastItsBound) {
    auto stream = std::make_shared<MemoryStream>();
    BinaryWriter writer(stream);
    std::string block(1 << 20, 'x');
    for (size_t i = 0; i < MemoryStream::kMaxLength >> 20; ++i) {
        X::WriteBuffer(writer, block);
    }
    EXPECT_THROW(X::WriteByte(writer, 1), StreamError);
    EXPECT_EQ(static_cast<size_t>(stream->GetLength()), MemoryStream::kMaxLength);
}

TEST(BinaryWriterExtension, AFileStreamWritesTheSameBytes) {
    testsupport::TempDir dir;
    std::string path = (dir / "out.bin").string();
    {
        auto stream = std::make_shared<FileStream>(path);
        BinaryWriter writer(stream);
        X::WriteInt(writer, 1);
        X::WriteString(writer, "ok");
        writer.Close();
        EXPECT_THROW(X::WriteByte(writer, 1), StreamError);
    }
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 2, 'o', 'k'}));
    EXPECT_THROW(FileStream((dir / "missing" / "out.bin").string()), StreamError);
}

} // namespace
