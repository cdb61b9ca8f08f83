#include "tests/support/TempDir.h"
#include "tools/LuaApiGen/LuaApiGen.h"

#include <gtest/gtest.h>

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
    for (const auto& [name, text] : generated) {
        auto found = stored.find(name);
        EXPECT_TRUE(found != stored.end() && found->second == text)
            << "docs/lua-api/" << name << " is stale; regenerate with luaapigen docs/lua-api";
    }
    for (const auto& [name, text] : stored) {
        EXPECT_TRUE(generated.contains(name)) << "docs/lua-api/" << name << " has no registration any more";
    }
    EXPECT_TRUE(generated.contains("LuaManager.lua"));
    EXPECT_TRUE(generated.contains("LuaMessenger.lua"));
}

TEST(LuaApiAnnotations, GenerationReplacesStaleFiles) {
    testsupport::TempDir dir;
    std::ofstream(dir / "Removed.lua") << "---@meta";
    std::ofstream(dir / "notes.txt") << "kept";
    std::string error;
    ASSERT_TRUE(luaapigen::Generate(dir.Path(), error)) << error;
    EXPECT_FALSE(fs::exists(dir / "Removed.lua"));
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
}

} // namespace
