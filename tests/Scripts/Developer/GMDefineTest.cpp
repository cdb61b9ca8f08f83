#include "Scripts/Developer/GMDefine.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// The rows of a generated file as Lua reads them, each decoded from its JSON.
std::vector<json> LoadRows(const std::string& path) {
    lua_State* L = luaL_newstate();
    std::vector<json> rows;
    if (luaL_dofile(L, path.c_str()) != LUA_OK) {
        ADD_FAILURE() << lua_tostring(L, -1);
        lua_close(L);
        return rows;
    }
    EXPECT_TRUE(lua_istable(L, -1));
    const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, -1));
    for (lua_Integer i = 1; i <= count; ++i) {
        lua_rawgeti(L, -1, i);
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        rows.push_back(text ? json::parse(std::string(text, length)) : json());
        lua_pop(L, 1);
    }
    lua_close(L);
    return rows;
}

GMCommand Command(std::string name, std::string code, bool notExported = false) {
    GMCommand command;
    command.name = std::move(name);
    command.name_en = command.name + " en";
    command.code = std::move(code);
    command.isParam = notExported;
    command.isNotExported = notExported;
    command.type = notExported ? GMType::服务器 : GMType::客户端;
    command.description = "help";
    command.parameters = {"count"};
    command.tag = "ignored";
    return command;
}

class GMDefineTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) / ("gm-define-" + std::to_string(getpid()));
        fs::create_directories(folder);
        define.path = (folder / "GMCommandList.lua").string();
        define.list = {
            {"物品", "Items", {Command("加金币", "add_gold 100"), Command("hidden", "secret", true)}},
            {"Tricky",
             "Tricky en",
             {Command("a]]b", "x]=]y]==]z"), Command(std::string(40, '='), "]" + std::string(12, '=')),
              Command("quote\"back\\slash\nline", "]=")}}};
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    GMDefine define;
};

TEST_F(GMDefineTest, GeneratedTableLoadsBackWithTheSameRows) {
    ASSERT_TRUE(define.GenGMLuaFile());
    const std::vector<json> rows = LoadRows(define.path);
    ASSERT_EQ(rows.size(), 5u);
    const int tagIdx[] = {0, 0, 1, 1, 1};
    size_t row = 0;
    for (size_t t = 0; t < define.list.size(); ++t) {
        for (const GMCommand& command : define.list[t].list) {
            SCOPED_TRACE(command.name);
            const json& r = rows[row];
            EXPECT_EQ(r["tagIdx"], tagIdx[row]);
            EXPECT_EQ(r["tagName"], define.list[t].name);
            EXPECT_EQ(r["tagNameEn"], define.list[t].name_en);
            EXPECT_EQ(r["isParam"], command.isParam);
            EXPECT_EQ(r["name"], command.name);
            EXPECT_EQ(r["name_en"], command.name_en);
            EXPECT_EQ(r["description"], command.description);
            EXPECT_EQ(r["code"], command.code);
            EXPECT_EQ(r["type"], static_cast<int>(command.type));
            std::vector<std::string> keys;
            for (const auto& item : r.items())
                keys.push_back(item.key());
            EXPECT_EQ(keys, (std::vector<std::string>{"tagIdx", "tagName", "tagNameEn", "isParam", "name",
                                                      "name_en", "description", "code", "type"}));
            ++row;
        }
    }
}

TEST_F(GMDefineTest, FilteringDropsUnexportedCommandsAndKeepsGroupIndices) {
    {
        std::ofstream old(define.path);
        old << std::string(10000, 'x');
    }
    define.filterExported = true;
    ASSERT_TRUE(define.GenGMLuaFile());
    const std::vector<json> rows = LoadRows(define.path);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]["code"], "add_gold 100");
    EXPECT_EQ(rows[1]["tagIdx"], 1);
    for (const json& r : rows)
        EXPECT_NE(r["code"], "secret");
    EXPECT_FALSE(fs::exists(define.path + ".tmp"));
}

TEST_F(GMDefineTest, UnwritableLocationIsReportedAndLeavesNothing) {
    define.path = (folder / "missing" / "GMCommandList.lua").string();
    EXPECT_FALSE(define.GenGMLuaFile());
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

// A killed run may leave its temporary behind, or someone may plant a link there: the table must never
// be written through it to wherever it points.
TEST_F(GMDefineTest, LeftoverTemporaryIsReplacedNotWrittenThrough) {
    const fs::path outside = folder / "outside.txt";
    {
        std::ofstream keep(outside);
        keep << "keep";
    }
    fs::create_symlink(outside, define.path + ".tmp");
    ASSERT_TRUE(define.GenGMLuaFile());
    std::ifstream in(outside);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "keep");
    EXPECT_FALSE(fs::is_symlink(define.path));
    EXPECT_EQ(LoadRows(define.path).size(), 5u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(define.path + ".tmp")));
}

TEST(GMCommandTest, CloneCopiesEverythingButTheTag) {
    const GMCommand original = Command("name", "code", true);
    const GMCommand copy = original.Clone();
    EXPECT_TRUE(copy.tag.empty());
    EXPECT_EQ(copy.code, "code");
    EXPECT_TRUE(copy.isNotExported);
    EXPECT_EQ(copy.type, GMType::服务器);
    EXPECT_EQ(copy.parameters, original.parameters);
    GMCommand target;
    target.tag = "kept";
    GMCommand& result = original.Clone(target);
    EXPECT_EQ(&result, &target);
    EXPECT_EQ(target.tag, "kept");
    EXPECT_EQ(target.name_en, "name en");
}

} // namespace
