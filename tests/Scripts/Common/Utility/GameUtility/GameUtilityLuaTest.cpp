#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "tests/Scripts/Common/Utility/GameUtility/FileFixture.h"

#include "Platform/Lua/Environment.h"

#include <gtest/gtest.h>

namespace {

class GameUtilityLuaTest : public FileFixture {
protected:
    void SetUp() override {
        BindGameUtility(environment);
        environment.Global().Set("root", temp.Path().string());
    }

    std::string Run(const std::string& script) {
        auto error = environment.DoString(script, "test");
        return error ? error->Message() : std::string();
    }

    lua::Environment environment;
};

TEST_F(GameUtilityLuaTest, ScriptsWriteListAndReadTheirFiles) {
    EXPECT_EQ(Run(R"(
        local G = Native.GameUtility
        assert(G.SafeWriteAllBytes(root .. "/a/x.PNG", "\0\1\2"))
        assert(G.SafeWriteAllLines(root .. "/a/y.txt", {"one", "two"}))
        local bytes = G.SafeReadAllBytes(root .. "/a/x.PNG")
        assert(#bytes == 3 and bytes:byte(2) == 1)
        assert(G.SafeReadAllLines(root .. "/a/y.txt")[2] == "two")
        assert(G.SafeReadAllText(root .. "/missing") == nil)
        local pngs = G.GetSpecifyFilesInFolder(root, {".png"}, false)
        assert(#pngs == 1 and G.GetFileExtension(pngs[1]) == ".png")
        assert(#G.GetSpecifyFilesInFolder(root, "*.txt") == 1)
        assert(#G.GetAllFilesInFolder(root) == 2)
        assert(G.GetDirectorySize(root) == 3 + 8)
        assert(G.AssetsFolderName == "Assets")
        assert(G.FullPathToAssetPath(root) == nil)
        assert(G() ~= nil)
    )"),
              "");
}

TEST_F(GameUtilityLuaTest, ErrorsOfTheThrowingOperationsBecomeLuaErrors) {
    std::string error = Run("Native.GameUtility.GetDirectorySize(root .. '/missing')");
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

} // namespace
