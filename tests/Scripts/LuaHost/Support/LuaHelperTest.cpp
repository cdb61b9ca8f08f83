#include "Platform/Lua/TypeObject.h"
#include "Scripts/LuaHost/Support/WindowLua.h"
#include "tests/Platform/Lua/LuaFixture.h"

#include <string>

namespace {

class LuaHelperTest : public lua::test::LuaTest {
protected:
    void SetUp() override { BindLuaHelper(env); }
};

TEST_F(LuaHelperTest, TheCallbackMakerGivesOneTypePerParameterList) {
    Run(R"(
        local H, T = Native.LuaHelper, Native.Types
        local cases = {
            {nil, "Callback"},
            {{}, "Callback"},
            {{T.Int32}, "Callback<Int32>"},
            {{T.Int32, T.String}, "Callback<Int32, String>"},
            {{T.Int32, T.String, T.Boolean}, "Callback<Int32, String, Boolean>"},
        }
        names = {}
        same = true
        for i, case in ipairs(cases) do
            local made = H.MakeGenericCallbackType(case[1])
            names[i] = made.Name == case[2] and "ok" or made.Name
            same = same and rawequal(made, H.MakeGenericCallbackType(case[1]))
        end
        same = same and rawequal(H.MakeGenericCallbackType({T.Int32}), Native.Type.Callback(T.Int32))
        names = table.concat(names, " ")
    )");
    EXPECT_EQ(Global("names").AsString(), "ok ok ok ok ok");
    EXPECT_TRUE(Global("same").AsBool()) << "instantiations keep their identity";
    std::string message =
        Fails("Native.LuaHelper.MakeGenericCallbackType({Native.Types.Int32, Native.Types.Int32, "
              "Native.Types.Int32, Native.Types.Int32})");
    EXPECT_NE(message.find("4 given, 3 expected"), std::string::npos) << message;
    Fails("Native.LuaHelper.MakeGenericCallbackType({1, 2})");
}

} // namespace
