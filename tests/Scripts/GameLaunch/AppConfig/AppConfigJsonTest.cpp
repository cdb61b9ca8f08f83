/*
 * Pins down how the launch configuration is read from JSON: defaults for absent members, a value
 * for each known one, and a reason when the document has the wrong shape. FromJson returns an
 * optional and fills an error text, which the tests print when a configuration was expected. The
 * documents are parsed first, so a refusal comes from the configuration's own checks and not from
 * the JSON syntax.
 */
#include "Scripts/GameLaunch/AppConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// No member is required. The sign texts still come out as four entries, all empty, so code may
// index them without a length check.
TEST(AppConfigJsonTest, AnEmptyObjectGivesTheDefaults) {
    std::string error;
    auto config = AppConfig::FromJson(nlohmann::json::object(), error);
    ASSERT_TRUE(config.has_value()) << error;
    EXPECT_TRUE(config->VersionInfoURL.empty());
    EXPECT_TRUE(config->ResURL.empty());
    EXPECT_EQ(config->RechargeMode, ERechargeMode::Auto);
    EXPECT_EQ(config->GMMode, EGMMode::Auto);
    EXPECT_TRUE(config->LoginUI && config->AccountHistory && config->InnerBtn && config->Debug);
    EXPECT_FALSE(config->Reporter || config->LuaBytes);
    EXPECT_EQ(config->TranslateAppId, 0);
    EXPECT_THAT(config->TranslateSignTexts, ElementsAre("", "", "", ""));
    EXPECT_EQ(config->TranslateHeaderValue, "");
}

// Each value differs from its default, so a member that was skipped would show up here. The extra
// "Unknown" member must be ignored, not refused.
TEST(AppConfigJsonTest, ReadsEveryField) {
    std::string error;
    auto config = AppConfig::FromJson(nlohmann::json::parse(R"({
        "VersionInfoURL": ["http://a", "http://b"], "ResURL": ["http://r"],
        "RechargeMode": "SDKCheck", "GMMode": "Off",
        "LoginUI": false, "AccountHistory": false, "InnerBtn": false, "Debug": false,
        "Reporter": true, "LuaBytes": true,
        "TranslateAppId": -12, "TranslateSignTexts": ["s1", "s2", "s3", "s4"],
        "TranslateHeaderValue": "application/json", "Unknown": 1})"),
                                      error);
    ASSERT_TRUE(config.has_value()) << error;
    EXPECT_THAT(config->VersionInfoURL, ElementsAre("http://a", "http://b"));
    EXPECT_THAT(config->ResURL, ElementsAre("http://r"));
    EXPECT_EQ(config->RechargeMode, ERechargeMode::SDKCheck);
    EXPECT_EQ(config->GMMode, EGMMode::Off);
    EXPECT_FALSE(config->LoginUI || config->AccountHistory || config->InnerBtn || config->Debug);
    EXPECT_TRUE(config->Reporter && config->LuaBytes);
    EXPECT_EQ(config->TranslateAppId, -12);
    EXPECT_THAT(config->TranslateSignTexts, ElementsAre("s1", "s2", "s3", "s4"));
    EXPECT_EQ(config->TranslateHeaderValue, "application/json");
}

// Reasons start with a path in which $ is the document and list positions count from 0, so the 2
// in ["ok", 2] is at $.ResURL[1]. The number 2147483648 is one more than a 32-bit integer can
// hold. Where two members are wrong, as in the last case, one reason is given and nothing is
// appended to it.
TEST(AppConfigJsonTest, RefusesDocumentsOfTheWrongShapeNamingTheMember) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("text")", "$: expected an object"},
        {R"({"VersionInfoURL": "http://a"})", "$.VersionInfoURL: expected a list"},
        {R"({"ResURL": ["ok", 2]})", "$.ResURL[1]: expected a text"},
        {R"({"RechargeMode": "Never"})", "$.RechargeMode: unknown name"},
        {R"({"GMMode": 1})", "$.GMMode: expected a text"},
        {R"({"Debug": 1})", "$.Debug: expected true or false"},
        {R"({"TranslateAppId": 2147483648})", "$.TranslateAppId: expected a 32-bit integer"},
        {R"({"TranslateSignTexts": ["a", "b", "c"]})", "$.TranslateSignTexts: expected 4 entries"},
        {R"({"Debug": 1, "Reporter": 2})", "$.Debug: expected true or false"},
    };
    for (const auto& [text, reason] : cases) {
        // A fresh text for each case keeps an earlier reason from passing for a new one.
        std::string error;
        EXPECT_FALSE(AppConfig::FromJson(nlohmann::json::parse(text), error).has_value()) << text;
        EXPECT_EQ(error, reason) << text;
    }
}

} // namespace
