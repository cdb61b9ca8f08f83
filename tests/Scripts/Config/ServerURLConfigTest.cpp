#include "Scripts/Config/ServerURLConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

ServerURL Server(std::string url, bool https, int32_t id) {
    ServerURL server;
    server.url = std::move(url);
    server.https = https;
    server.serverId = id;
    return server;
}

TEST(ServerURLConfigTest, AllServersCarryTheirGroupsFlagAndNameInOrder) {
    ServerURLConfig config;
    config.groups = {
        URLGroup{"east", true, {Server("e1", false, 1), Server("e2", true, 2)}},
        URLGroup{"empty", false, {}},
        URLGroup{"west", false, {Server("w1", true, 3)}},
    };
    std::vector<ServerURL> servers = config.GetAllServerURL();
    ASSERT_EQ(servers.size(), 3u);
    const std::tuple<std::string, bool, std::string, int32_t> expected[] = {
        {"e1", true, "east", 1}, {"e2", true, "east", 2}, {"w1", false, "west", 3}};
    for (size_t i = 0; i < servers.size(); ++i) {
        EXPECT_EQ(servers[i].url, std::get<0>(expected[i]));
        EXPECT_EQ(servers[i].https, std::get<1>(expected[i]));
        EXPECT_EQ(servers[i].groupName, std::get<2>(expected[i]));
        EXPECT_EQ(servers[i].serverId, std::get<3>(expected[i]));
    }
    EXPECT_TRUE(config.groups[0].list[0].https);
    EXPECT_EQ(config.groups[2].list[0].groupName, "west");
    EXPECT_FALSE(config.groups[2].list[0].https);
}

TEST(ServerURLConfigTest, ReadsItsJsonForm) {
    std::string error;
    auto config = ServerURLConfig::FromJson(nlohmann::json::parse(R"({
        "groups": [
            {"name": "g", "https": true, "list": [
                {"url": "u", "loginUrl": "l", "https": false, "groupName": "x", "serverId": 7, "owner": "o"},
                {}
            ]},
            {"name": "none"}
        ]})"),
                                            error);
    ASSERT_TRUE(config.has_value()) << error;
    ASSERT_EQ(config->groups.size(), 2u);
    const URLGroup& group = config->groups[0];
    EXPECT_EQ(group.name, "g");
    EXPECT_TRUE(group.https);
    ASSERT_EQ(group.list.size(), 2u);
    EXPECT_EQ(group.list[0].loginUrl, "l");
    EXPECT_EQ(group.list[0].serverId, 7);
    EXPECT_EQ(group.list[0].owner, "o");
    EXPECT_EQ(group.list[1].url, "");
    EXPECT_TRUE(config->groups[1].list.empty());
    EXPECT_TRUE(ServerURLConfig::FromJson(nlohmann::json::object(), error).has_value());
}

TEST(ServerURLConfigTest, RefusesDocumentsOfTheWrongShapeNamingTheMember) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "$: expected an object"},
        {R"({"groups": {}})", "$.groups: expected a list"},
        {R"({"groups": [1]})", "$.groups[0]: expected an object"},
        {R"({"groups": [{"name": 3}]})", "$.groups[0].name: expected a text"},
        {R"({"groups": [{"list": [{}, {"https": "yes"}]}]})",
         "$.groups[0].list[1].https: expected true or false"},
        {R"({"groups": [{"list": [{"serverId": 4294967296}]}]})",
         "$.groups[0].list[0].serverId: expected a 32-bit integer"},
        {R"({"groups": [{"list": [{"serverId": 1.5}]}]})",
         "$.groups[0].list[0].serverId: expected a 32-bit integer"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(ServerURLConfig::FromJson(nlohmann::json::parse(text), error).has_value()) << text;
        EXPECT_EQ(error, reason) << text;
    }
}

} // namespace
