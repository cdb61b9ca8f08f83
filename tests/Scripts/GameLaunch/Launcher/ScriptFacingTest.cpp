/*
 * Covers what Lua scripts see of the launcher's scene configuration and what happens when that
 * configuration is unusable. Each test writes JSON resources, instantiates a launcher whose fields
 * name them, and reads the outcome through Lua bindings in an environment of its own. The launcher
 * has to exist before the chunk runs, because scripts reach it through its Instance.
 */
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Config/ServerURLConfig.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"
#include "tests/Scripts/GameLaunch/Launcher/LaunchFixture.h"

namespace {

namespace texts = game_launch_texts;
using launchtest::LaunchTest;

// Goes through the same name-based component creation as a scene, so the fields are parsed as they
// would be there. Gives null if the object or its launcher component was not created.
GameLaunch* Instantiate(const nlohmann::json& fields) {
    engine::SceneObject* object = engine::Instantiate(
        {{"name", "Launcher"},
         {"components", nlohmann::json::array({{{"type", "GameLaunch"}, {"fields", fields}}})}});
    return object ? object->GetComponent<GameLaunch>() : nullptr;
}

// Runs a chunk that returns one table of values, read back as texts.
std::vector<std::string> Evaluate(lua::Environment& environment, const std::string& chunk) {
    // The chunk must be a single expression, since it becomes the right-hand side of an
    // assignment. An error is reported as a non-fatal failure, and the code below then reads
    // whatever `result` holds.
    auto error = environment.DoString("result = " + chunk, "=test");
    EXPECT_FALSE(error) << error->Message();
    std::vector<std::string> values;
    auto result = environment.Global().GetTable("result");
    // Reading stops at the table's length, so chunks should avoid nil entries and compare with nil
    // inside Lua instead.
    for (size_t i = 1; result && i <= result->Length(); ++i) {
        const lua::Any value = result->Get(static_cast<lua_Integer>(i));
        // Values other than booleans, integers and strings come back as their type name.
        values.push_back(value.IsBool()      ? (value.AsBool() ? "true" : "false")
                         : value.IsInteger() ? std::to_string(value.AsInteger())
                         : value.IsString()  ? value.AsString()
                                             : value.TypeName());
    }
    return values;
}

TEST_F(LaunchTest, ScriptsReadTheSceneConfigurationThroughTheLauncher) {
    WriteResource("LaunchConfig", {{"LoginUI", false},
                                   {"RechargeMode", "SDK"},
                                   {"GMMode", "Off"},
                                   {"Reporter", true},
                                   {"Debug", false},
                                   {"AccountHistory", false},
                                   {"InnerBtn", true}});
    // Each group exercises one rule of flattening. Group Asia has https set, which overrides the
    // entry's own false. Group Empty has no list and adds nothing, which leaves 2 servers. Group
    // EU's name replaces the entry's stale groupName.
    WriteResource("Servers", {{"groups",
                               {{{"name", "Asia"},
                                 {"https", true},
                                 {"list", {{{"url", "s1"}, {"https", false}, {"serverId", 7}}}}},
                                {{"name", "Empty"}},
                                {{"name", "EU"}, {"list", {{{"url", "s2"}, {"groupName", "stale"}}}}}}}});
    ASSERT_NE(Instantiate({{std::string(texts::kFieldPlayMode), 2},
                           {std::string(texts::kFieldAppConfig), "LaunchConfig"},
                           {std::string(texts::kFieldServerURLConfig), "Servers"}}),
              nullptr);
    lua::Environment environment;
    BindServerURL(environment);
    BindGameLaunch(environment);

    // Enum values are compared inside Lua, so they arrive here as plain booleans.
    const auto values = Evaluate(environment, R"({
        Native.GameLaunch.Instance.LoginUI,
        Native.GameLaunch.Instance.RechargeMode == Native.ERechargeMode.SDK,
        Native.GameLaunch.Instance.GMMode == Native.EGMMode.Off,
        Native.GameLaunch.Instance.Reporter,
        Native.GameLaunch.Instance.Debug,
        Native.GameLaunch.Instance.AccountHistory,
        Native.GameLaunch.Instance.InnerBtn,
        Native.GameLaunch.Instance.NeedCheckResUpdate,
        #Native.GameLaunch.Instance.ServerURLs,
        Native.GameLaunch.Instance.ServerURLs[1].url,
        Native.GameLaunch.Instance.ServerURLs[1].https,
        Native.GameLaunch.Instance.ServerURLs[1].serverId,
        Native.GameLaunch.Instance.ServerURLs[2].groupName,
    })");

    // The expected texts follow the order of the chunk. The eighth, NeedCheckResUpdate, is true
    // with play mode 2.
    EXPECT_EQ(values, (std::vector<std::string>{"false", "true", "true", "true", "false", "false", "true",
                                                "true", "2", "s1", "true", "7", "EU"}));
}

// Three kinds of bad input at once: a text where a number belongs, a resource with a wrongly typed
// value, and a resource that does not exist. None of them may prevent the launcher from being
// created, and each must leave its own error in the log.
TEST_F(LaunchTest, UnusableSceneFieldsAreLoggedAndKeepTheirDefaults) {
    WriteResource("Broken", {{"LoginUI", "yes"}});
    GameLaunch* launcher = Instantiate({{std::string(texts::kFieldPlayMode), "host"},
                                        {std::string(texts::kFieldAppConfig), "Broken"},
                                        {std::string(texts::kFieldServerURLConfig), "Missing"}});
    ASSERT_NE(launcher, nullptr);

    // Defaults that survive: play mode 0, built-in login on, and no server list at all rather than
    // an empty one.
    EXPECT_EQ(launcher->PlayMode, 0);
    EXPECT_TRUE(launcher->LoginUI());
    EXPECT_FALSE(launcher->ServerURLs());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Broken"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Missing"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, texts::kFieldPlayMode));

    lua::Environment environment;
    BindServerURL(environment);
    BindGameLaunch(environment);
    // Scripts must see the absent list as nil, so that an ordinary nil check works for them.
    EXPECT_EQ(Evaluate(environment, "{ Native.GameLaunch.Instance.ServerURLs == nil }"),
              std::vector<std::string>{"true"});
}

} // namespace
