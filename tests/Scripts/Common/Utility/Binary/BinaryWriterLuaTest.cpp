#include "Platform/Lua/Scene/SceneLua.h"
#include "Scripts/Common/Utility/Binary/BinaryLua.h"
#include "Scripts/LuaHost/Extensions/ExtensionsLua.h"
#include "tests/Platform/Lua/LuaFixture.h"

namespace {

class BinaryWriterLuaTest : public lua::test::LuaTest {
protected:
    void SetUp() override {
        lua::BindScene(env);
        BindBinaryWriter(env);
        BindBinaryWriterExtension(env);
    }
};

TEST_F(BinaryWriterLuaTest, ScriptsPickTheWidthOfEachWrite) {
    Run(R"(
        local N = Native
        local stream = N.MemoryStream()
        local writer = N.BinaryWriter(stream)
        writer:WriteUShort(0x1234)
        writer:WriteInt(-2)
        writer:WriteDecimal(-1.5)
        N.BinaryWriterExtension.WriteString(writer, "ab")
        writer:WriteBuffer("xyz", 1, 2)
        bytes = stream:ToArray()
        length = writer.BaseStream.Length
    )");
    const std::string expected("\x34\x12\xFE\xFF\xFF\xFF"
                               "\x0F\0\0\0\0\0\0\0\0\0\0\0\0\0\x01\x80"
                               "\x02"
                               "abyz",
                               27);
    EXPECT_EQ(Global("bytes").AsString(), expected);
    EXPECT_EQ(Global("length").AsInteger(), 27);
}

TEST_F(BinaryWriterLuaTest, RefusedWritesAreLuaErrors) {
    Run("writer = Native.BinaryWriter(Native.MemoryStream(), 'utf-16')");
    EXPECT_NE(Fails("writer:WriteByte(256)"), "");
    EXPECT_NE(Fails("writer:WriteChars('abc', 1, 5)").find("outside"), std::string::npos);
    EXPECT_NE(Fails("Native.BinaryWriter(Native.MemoryStream(), 'ebcdic')").find("ebcdic"),
              std::string::npos);
}

} // namespace
