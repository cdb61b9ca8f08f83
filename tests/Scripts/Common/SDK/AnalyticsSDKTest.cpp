/*
 * Checks the analytics wrapper along its two outlets: check points, which go over the Java bridge,
 * and events and properties, which go to the analytics SDK. A check point code is looked up in a
 * description table and sent with a flag that is 1 the first time and 0 afterwards, with the
 * memory of it kept in the engine preferences. The tests read results back from the recorded
 * bridge calls, the SDK's own call list and the log, so they clear those records where earlier
 * calls would blur a count.
 */
#include "Scripts/Common/SDK/AnalyticsSDK.h"

#include "Platform/Java/JavaException.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Platform/Sdk/SdkException.h"
#include "Scripts/Common/SDK/SDKLua.h"
#include "ServiceFixture.h"

#include <algorithm>

namespace {

using java::Arg;
namespace bridge = java::bridge;
namespace texts = native_texts::funnel;

class AnalyticsSDKTest : public servicetest::ServiceTest {
protected:
    // (code, description, first-time flag) of every check point sent so far.
    static std::vector<java::Args> Sent() {
        // The list is rebuilt from the bridge's call record at each use, so clearing that record
        // also empties the result.
        std::vector<java::Args> sent;
        for (auto& call : CallsOf(bridge::kCheckPoint))
            sent.push_back(call.args);
        return sent;
    }

    static java::Args CheckPointArgs(int32_t code, const std::string& description, int32_t first) {
        return {Arg::Int(code), Arg::String(description), Arg::Int(first)};
    }
};

TEST_F(AnalyticsSDKTest, OnlyTheFirstRecordingOnTheDeviceCarriesTheFirstTimeFlag) {
    AnalyticsSDK::InitCheckPoints();
    AnalyticsSDK::CheckPoint(static_cast<int32_t>(CheckPoint::LaunchApp));
    AnalyticsSDK::CheckPoint(static_cast<int32_t>(CheckPoint::LaunchApp));
    // Save followed by Reload makes the first-time mark pass through storage, so the third
    // recording must still carry 0.
    ASSERT_TRUE(engine::Preferences::Save());
    // The next launch.
    ASSERT_TRUE(engine::Preferences::Reload());
    AnalyticsSDK::CheckPoint(static_cast<int32_t>(CheckPoint::LaunchApp));

    EXPECT_EQ(Sent(), (std::vector<java::Args>{CheckPointArgs(1000, "launch app", 1),
                                               CheckPointArgs(1000, "launch app", 0),
                                               CheckPointArgs(1000, "launch app", 0)}));
    // The mark is kept per code, under the prefix followed by the code in decimal, with 1 meaning
    // already recorded.
    EXPECT_EQ(engine::Preferences::GetInt(std::string(texts::kFirstTimeKeyPrefix) + "1000"), 1);
}

TEST_F(AnalyticsSDKTest, TheTableHoldsTheNamedStepsAndTheNineUnnamedCodes) {
    AnalyticsSDK::InitCheckPoints();
    const auto& table = AnalyticsSDK::CheckPointDescriptions();
    // The codes 1000 to 3700 in steps of 100 make 28, and the nine listed below bring the total to
    // 37, so the size check rules out extra entries.
    EXPECT_EQ(table.size(), 37u);
    for (int32_t code = 1000; code <= 3700; code += 100)
        EXPECT_TRUE(table.count(code)) << code;
    for (int32_t code : {2610, 2620, 2621, 2630, 2640, 2645, 2650, 2660, 2670})
        EXPECT_TRUE(table.count(code)) << code;

    for (int32_t known : {2621, 2645}) {
        AnalyticsSDK::CheckPoint(known);
        EXPECT_EQ(Sent().back(), CheckPointArgs(known, table.at(known), 1));
    }
    // Both records are cleared so that the four errors and the empty call list below concern the
    // unknown codes alone.
    log.Clear();
    java::Runtime::ClearLog();
    // These cover a gap just after 2670, a code past the end of the table, zero and a negative
    // number.
    for (int32_t unknown : {2680, 3800, 0, -1000}) {
        AnalyticsSDK::CheckPoint(unknown);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, std::to_string(unknown)));
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 4u);
    EXPECT_TRUE(java::Runtime::Calls().empty());
    // A rejected code must not leave a first-time mark behind either.
    EXPECT_FALSE(engine::Preferences::HasKey(std::string(texts::kFirstTimeKeyPrefix) + "2680"));
}

TEST_F(AnalyticsSDKTest, CheckPointsBeforeInitUseTheSameTable) {
    AnalyticsSDK::CheckPoint(static_cast<int32_t>(CheckPoint::EnterGame));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], CheckPointArgs(3700, "enter game", 1));
    // Repeating the initialisation must not reset the first-time mark: the next recording still
    // carries 0.
    AnalyticsSDK::InitCheckPoints();
    AnalyticsSDK::InitCheckPoints();
    AnalyticsSDK::CheckPoint(static_cast<int32_t>(CheckPoint::EnterGame));
    EXPECT_EQ(Sent().back(), CheckPointArgs(3700, "enter game", 0));
}

TEST_F(AnalyticsSDKTest, InitCheckPointsSetsTheDistinctIdAsASuperProperty) {
    AnalyticsSDK::InitCheckPoints();
    EXPECT_EQ(sdk::Analytics::SuperProperties(texts::kAnalyticsInstance),
              nlohmann::json({{std::string(texts::kDistinctIdProperty), ""}}));
    sdk::Analytics::SetDistinctId(texts::kAnalyticsInstance, "d-77");
    // The distinct id is read when InitCheckPoints runs, so a second call is needed for the super
    // property to pick up "d-77".
    AnalyticsSDK::InitCheckPoints();
    EXPECT_EQ(
        sdk::Analytics::SuperProperties(texts::kAnalyticsInstance)[std::string(texts::kDistinctIdProperty)],
        "d-77");
    EXPECT_EQ(AnalyticsSDK::GetDistinctId(), "d-77");
}

TEST_F(AnalyticsSDKTest, WrapperCallsNameTheOneAnalyticsInstance) {
    AnalyticsSDK::Init("ignored");
    AnalyticsSDK::Login("acc-1");
    AnalyticsSDK::SetSuperProperties({{"server", 12}});
    AnalyticsSDK::Track("battle_won", {{"stars", 3}, {"boss", true}});
    AnalyticsSDK::SetUserProperties({{"vip", 2}});
    AnalyticsSDK::Logout();

    const auto calls = sdk::Analytics::Calls();
    // Six wrapper calls give five SDK calls, because Init records none; its argument does not
    // become the instance name either.
    ASSERT_EQ(calls.size(), 5u);
    using Op = sdk::AnalyticsOp;
    const std::vector<Op> ops = {Op::Login, Op::SetSuperProperties, Op::Track, Op::UserSet, Op::Logout};
    for (size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(calls[i].op, ops[i]) << i;
        EXPECT_EQ(calls[i].instance, texts::kAnalyticsInstance) << i;
    }
    EXPECT_EQ(calls[0].name, "acc-1");
    EXPECT_EQ(calls[2].name, "battle_won");
    // What is sent merges the event's own properties with the super properties set earlier, hence
    // "server" beside "stars" and "boss".
    EXPECT_EQ(calls[2].sent, nlohmann::json({{"stars", 3}, {"boss", true}, {"server", 12}}));
    EXPECT_EQ(sdk::Analytics::UserProperties(texts::kAnalyticsInstance), nlohmann::json({{"vip", 2}}));
}

TEST_F(AnalyticsSDKTest, FailuresOfTheAnalyticsSdkAndTheBridgeReachTheCaller) {
    sdk::Analytics::SetFailure(sdk::AnalyticsOp::Track, "collector offline");
    EXPECT_THROW(AnalyticsSDK::Track("e", nlohmann::json::object()), sdk::SdkException);
    // InitCheckPoints asks the SDK for the distinct id, so a failure of that query surfaces
    // through it.
    sdk::Analytics::SetFailure(sdk::AnalyticsOp::GetDistinctId, "no id service");
    EXPECT_THROW(AnalyticsSDK::InitCheckPoints(), sdk::SdkException);

    bridge->SetFailure(bridge::kCheckPoint, java::JavaException(java::FailureKind::Raised, "bridge down"));
    EXPECT_THROW(AnalyticsSDK::CheckPoint(1000), java::JavaException);
    // The exception path must release its Java handles as well.
    EXPECT_EQ(java::Runtime::LiveHandles(), 0);
}

TEST_F(AnalyticsSDKTest, ScriptsRecordCheckPointsByNameOrNumber) {
    lua::Environment environment;
    BindAnalyticsSDK(environment);
    auto error = environment.DoString("Native.AnalyticsSDK.InitCheckPoints()\n"
                                      "Native.AnalyticsSDK.CheckPoint(Native.CheckPoint.SDKLoginSuccess)\n"
                                      "Native.AnalyticsSDK.CheckPoint(2660)\n"
                                      "Native.AnalyticsSDK.Track('shop', { item = 'sword', count = 2 })\n"
                                      "id = Native.AnalyticsSDK.GetDistinctId()",
                                      "=script");
    ASSERT_FALSE(error) << error->Message();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // The enum name reaches the bridge as its number, 2900, just as the plain 2660 does.
    EXPECT_EQ(sent[0][0], Arg::Int(2900));
    EXPECT_EQ(sent[1][0], Arg::Int(2660));
    const auto calls = sdk::Analytics::Calls();
    // The event is searched for by operation because InitCheckPoints makes SDK calls of its own
    // before it.
    auto track =
        std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.op == sdk::AnalyticsOp::Track; });
    ASSERT_NE(track, calls.end());
    EXPECT_EQ(track->properties, nlohmann::json({{"item", "sword"}, {"count", 2}}));
    EXPECT_EQ(environment.Global().Get("id").AsString(), "");
}

} // namespace
