/*
 * Generates the Lua API annotation files into a temporary folder and compares them with the copy
 * kept under docs/lua-api. The tests check that both sets are identical, that each stored file is
 * valid Lua which runs, and that generating into a used folder clears out old annotation files.
 * ReadFolder supplies the folder contents as a map from file name to text.
 */
#include "tests/support/TempDir.h"
#include "tools/LuaApiGen/LuaApiGen.h"

#include <gtest/gtest.h>
#include <lua5.4/lua.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> ReadFolder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Binary mode avoids newline conversion, so the comparison is byte for byte.
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST(LuaApiAnnotations, TheCommittedCopyMatchesTheRegistrations) {
    testsupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(luaapigen::Generate(dir.Path(), error)) << error;
    const fs::path committed = fs::path(GC_SOURCE_DIR) / "docs" / "lua-api";
    ASSERT_TRUE(fs::is_directory(committed)) << committed;
    const auto generated = ReadFolder(dir.Path());
    const auto stored = ReadFolder(committed);
    // The first loop finds new or changed files and the second finds stored files that are no
    // longer generated; neither direction alone would catch both.
    for (const auto& [name, text] : generated) {
        auto found = stored.find(name);
        EXPECT_TRUE(found != stored.end() && found->second == text)
            << "docs/lua-api/" << name << " is stale; regenerate with luaapigen docs/lua-api";
    }
    for (const auto& [name, text] : stored) {
        EXPECT_TRUE(generated.contains(name)) << "docs/lua-api/" << name << " has no registration any more";
    }
    // These fixed names guard against two sets that agree merely because both lack the same files.
    EXPECT_TRUE(generated.contains("LuaManager.lua"));
    EXPECT_TRUE(generated.contains("LuaMessenger.lua"));
}

// Editors read the files as Lua: each must parse and run, the namespace file first.
TEST(LuaApiAnnotations, EveryCommittedFileLoadsInLua) {
    const fs::path committed = fs::path(GC_SOURCE_DIR) / "docs" / "lua-api";
    auto files = ReadFolder(committed);
    ASSERT_TRUE(files.contains("Native.lua"));
    // All files share one state, so globals defined by Native.lua are there for the files that run
    // after it.
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    const auto load = [&](const std::string& name, const std::string& text) {
        // The leading @ tells Lua that the chunk name is a file name, so errors show it as such.
        const std::string chunk = "@" + name;
        // Mode "t" accepts source text and rejects precompiled chunks. On failure the message is
        // left on top of the stack, where the next line reads it before the stack is emptied.
        const bool ok = luaL_loadbufferx(L, text.data(), text.size(), chunk.c_str(), "t") == LUA_OK &&
                        lua_pcall(L, 0, 0, 0) == LUA_OK;
        EXPECT_TRUE(ok) << (ok ? "" : lua_tostring(L, -1));
        lua_settop(L, 0);
    };
    load("Native.lua", files.at("Native.lua"));
    // Removed from the map so that the loop does not run it a second time.
    files.erase("Native.lua");
    for (const auto& [name, text] : files) {
        load(name, text);
    }
    lua_close(L);
}

TEST(LuaApiAnnotations, GenerationReplacesStaleFiles) {
    testsupport::TempDir dir;
    // The temporary streams close at the end of their statements, so both files are on disk before
    // Generate runs.
    std::ofstream(dir / "Removed.lua") << "---@meta";
    std::ofstream(dir / "notes.txt") << "kept";
    std::string error;
    ASSERT_TRUE(luaapigen::Generate(dir.Path(), error)) << error;
    EXPECT_FALSE(fs::exists(dir / "Removed.lua"));
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
}

} // namespace
