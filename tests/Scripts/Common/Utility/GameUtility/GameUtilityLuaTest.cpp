/*
 * Runs the utility functions through their Lua binding to check how arguments, results and errors
 * cross the language border. SetUp registers the bindings and publishes the temporary folder as
 * the global "root"; each test then hands a script to Run and compares the returned message with
 * an empty string. Checks inside a script use Lua's assert, so a failed one comes back as that
 * message.
 */
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "tests/Scripts/Common/Utility/GameUtility/FileFixture.h"

#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Render/ImageCodec.h"
#include "Platform/Render/RenderLua.h"

#include <gtest/gtest.h>

namespace {

class GameUtilityLuaTest : public FileFixture {
protected:
    void SetUp() override {
        lua::BindScene(environment);
        render::BindRenderObjects(environment);
        BindGameUtility(environment);
        environment.Global().Set("root", temp.Path().string());
    }

    // A script error is turned into its message and success into an empty string, so comparing
    // with "" also prints the Lua error when a test fails.
    std::string Run(const std::string& script) {
        auto error = environment.DoString(script, "test");
        return error ? error->Message() : std::string();
    }

    // GoogleTest builds a new fixture for each test, so globals set by one test's script are not
    // seen by the next.
    lua::Environment environment;
};

TEST_F(GameUtilityLuaTest, ScriptsWriteListAndReadTheirFiles) {
    // The byte string starts with a zero to show that binary data is not cut at it. The total size
    // is 3 bytes for x.PNG plus 8 for y.txt, as "one" and "two" are each stored with a line feed.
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

TEST_F(GameUtilityLuaTest, TexturesMadeByNativeCodeLiveWhileAScriptHoldsThem) {
    // A 7 by 5 picture with four channels, all bytes 200. A uniform picture keeps its colour
    // through resizing and blurring, which is why the script can expect 200 / 255 at the centre of
    // the blurred texture.
    render::DecodedImage image{7, 5, 4, std::vector<uint8_t>(7 * 5 * 4, 200)};
    const std::vector<uint8_t> png = render::EncodePng(image);
    Write("pic.png", std::string(png.begin(), png.end()));
    // Native code let go of both textures when the calls returned; only the script's handles hold them.
    ASSERT_EQ(Run(R"(
        local G = Native.GameUtility
        picture = G.LoadTextureByPath(root .. "/pic.png", 2, 2)
        blurred = G.GaussianBlur(picture)
        collectgarbage(); collectgarbage()
        assert(picture.width == 7 and picture.height == 5 and not picture.isReadable)
        assert(blurred.width == 25 and blurred.height == 25 and blurred.isReadable)
        assert(math.abs(blurred:GetPixel(12, 12).r - 200 / 255) < 0.01)
        assert(G.LoadTextureByPath("", 4, 4) == nil and G.GaussianBlur(nil) == nil)
    )"),
              "");
    lua_State* L = environment.State();
    lua_getglobal(L, "picture");
    // A weak pointer observes the texture without keeping it alive; the shared pointer returned by
    // Get is gone at the end of this statement.
    std::weak_ptr<render::Texture2D> watch = lua::Value<std::shared_ptr<render::Texture2D>>::Get(L, -1);
    // The value must leave the Lua stack, because a reference there would keep the handle
    // reachable and the collection below could not release it.
    lua_pop(L, 1);
    EXPECT_FALSE(watch.expired());
    ASSERT_EQ(Run("picture = nil; collectgarbage(); collectgarbage()"), "");
    EXPECT_TRUE(watch.expired());

    // The native exception for a missing file must arrive as a Lua error that still names the
    // file.
    std::string error = Run("Native.GameUtility.LoadTextureByPath(root .. '/missing.png', 4, 4)");
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
}

} // namespace
