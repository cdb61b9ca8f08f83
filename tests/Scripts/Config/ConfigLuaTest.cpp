#include "Scripts/Config/ServerURLConfig.h"
#include "Scripts/Config/URLSetting.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"

#include <gtest/gtest.h>

namespace {

class ConfigLuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        BindURLSetting(environment);
        BindServerURL(environment);
    }
    void TearDown() override { URLSetting::LOGIN_URL.clear(); }

    std::string Run(const std::string& script) {
        auto error = environment.DoString(script, "test");
        return error ? error->Message() : std::string();
    }

    lua::Environment environment;
};

TEST_F(ConfigLuaTest, ScriptsSetAndReadTheUrlSettings) {
    EXPECT_EQ(Run("Native.URLSetting.LOGIN_URL = 'https://login.test'"), "");
    EXPECT_EQ(URLSetting::LOGIN_URL, "https://login.test");
    EXPECT_EQ(Run("assert(Native.URLSetting.LOGIN_URL == 'https://login.test')"), "");
    EXPECT_EQ(Run("assert(Native.URLSetting.NOTICE_URL == '')"), "");
    EXPECT_EQ(Run("assert(Native.URLSetting.START_UP_URL == '')"), "");
    EXPECT_NE(Run("Native.URLSetting.START_UP_URL = 'x'"), "");
}

TEST_F(ConfigLuaTest, ScriptsReadServerFields) {
    ServerURL server;
    server.url = "u";
    server.https = true;
    server.serverId = 42;
    server.owner = "o";
    lua::Value<ServerURL>::Push(environment.State(), server);
    lua_setglobal(environment.State(), "server");
    EXPECT_EQ(
        Run("assert(server.url == 'u' and server.https and server.serverId == 42 and server.owner == 'o')"),
        "");
}

} // namespace
