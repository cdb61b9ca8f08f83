/*
 * Drives the static Analytics interface and inspects the calls it records and the user properties
 * it keeps. Each recorded Track holds both the properties passed in and the merged set that was
 * sent. Malformed properties and injected failures surface as SdkException and leave no entry in
 * the call list. Because everything is static, the fixture resets it on both sides of a test.
 */
#include "Platform/Sdk/Analytics.h"

#include "Platform/Sdk/SdkException.h"

#include <gtest/gtest.h>

namespace sdk {
namespace {

using nlohmann::json;
constexpr std::string_view kApp = "game";

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::Reset(); }
    void TearDown() override { Analytics::Reset(); }
};

TEST_F(AnalyticsTest, TrackSendsSuperPropertiesUnderTheEventsOwn) {
    // The level is set here and again by the first event, to show that the event's own value wins
    // in what is sent.
    Analytics::SetSuperProperties(kApp, {{"channel", "store"}, {"level", 1}});
    Analytics::Track(kApp, "first", {{"level", 5}, {"items", json::array({1, 2})}});
    Analytics::UnsetSuperProperty(kApp, "channel");
    Analytics::Track(kApp, "second", json::object());
    Analytics::ClearSuperProperties(kApp);
    Analytics::Track(kApp, "third", {{"x", nullptr}});

    std::vector<AnalyticsCall> tracks;
    // Calls also lists the super property operations, so the tracks are picked out first.
    for (auto& call : Analytics::Calls())
        if (call.op == AnalyticsOp::Track)
            tracks.push_back(call);
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[0].name, "first");
    EXPECT_EQ(tracks[0].instance, kApp);
    // A braced list whose first element is not a string becomes a JSON array, so {1, 2} matches
    // the array passed in.
    EXPECT_EQ(tracks[0].properties, json({{"level", 5}, {"items", {1, 2}}}));
    EXPECT_EQ(tracks[0].sent, json({{"channel", "store"}, {"level", 5}, {"items", {1, 2}}}));
    // The first event's level of 5 overrode the shared value for that event only, so 1 is back
    // here, and the channel is gone after its removal.
    EXPECT_EQ(tracks[1].sent, json({{"level", 1}}));
    // A null value is sent as it is, not dropped as if it were absent.
    EXPECT_EQ(tracks[2].sent, json({{"x", nullptr}}));
}

TEST_F(AnalyticsTest, UserPropertyOperationsFollowTheirRules) {
    Analytics::UserSet(kApp, {{"name", "a"}, {"gold", 10}});
    // The name already exists and stays "a", while "first" is new and gets stored until the unset
    // below.
    Analytics::UserSetOnce(kApp, {{"name", "b"}, {"first", "2026"}});
    Analytics::UserAdd(kApp, {{"gold", 5}, {"gems", 2}});
    Analytics::UserAdd(kApp, {{"gold", 0.5}});
    Analytics::UserUnset(kApp, "first");
    // Gold adds up as 10 + 5 + 0.5 = 15.5, and gems had no value before, so it starts from 0.
    EXPECT_EQ(Analytics::UserProperties(kApp), json({{"name", "a"}, {"gold", 15.5}, {"gems", 2}}));
    // Adding needs numbers on both sides: here the stored value is text, and in the next line the
    // increment is.
    EXPECT_THROW(Analytics::UserAdd(kApp, {{"name", 1}}), SdkException);
    EXPECT_THROW(Analytics::UserAdd(kApp, {{"gold", "x"}}), SdkException);
    // The failed additions must leave the stored sum unchanged.
    EXPECT_EQ(Analytics::UserProperties(kApp)["gold"], 15.5);
}

TEST_F(AnalyticsTest, PropertiesThatAreNotAnObjectAreRefused) {
    // An array, a number, a string and null: valid JSON, but none of them an object.
    const std::vector<json> bad = {json::array(), json(3), json("text"), json(nullptr)};
    for (const auto& value : bad) {
        SCOPED_TRACE(value.dump());
        EXPECT_THROW(Analytics::Track(kApp, "e", value), SdkException);
        EXPECT_THROW(Analytics::SetSuperProperties(kApp, value), SdkException);
        EXPECT_THROW(Analytics::UserSet(kApp, value), SdkException);
    }
    EXPECT_TRUE(Analytics::Calls().empty());
}

TEST_F(AnalyticsTest, LoginLogoutAndIdsPerInstance) {
    EXPECT_FALSE(Analytics::GetDistinctId(kApp));
    // The device id takes no instance name, unlike the distinct id and the account id.
    EXPECT_FALSE(Analytics::GetDeviceId());
    Analytics::SetDistinctId(kApp, "d-1");
    Analytics::SetDeviceId("dev-9");
    Analytics::Login(kApp, "acc-7");
    EXPECT_EQ(Analytics::GetDistinctId(kApp), "d-1");
    // An id set for one instance must not show up under another.
    EXPECT_FALSE(Analytics::GetDistinctId("other"));
    EXPECT_EQ(Analytics::GetDeviceId(), "dev-9");
    EXPECT_EQ(Analytics::AccountId(kApp), "acc-7");
    Analytics::Logout(kApp);
    EXPECT_FALSE(Analytics::AccountId(kApp));
}

TEST_F(AnalyticsTest, InjectedFailureIsThrownAndNotRecordedUntilCleared) {
    struct Case {
        AnalyticsOp op;
        std::function<void()> call;
    };
    // The value is a number so that UserAdd accepts the same properties as the other operations.
    const json props = {{"k", 1}};
    // Lambdas that use props capture it by reference, which holds because the cases run before it
    // goes out of scope.
    const std::vector<Case> cases = {
        {AnalyticsOp::Login, [] { Analytics::Login(kApp, "a"); }},
        {AnalyticsOp::Logout, [] { Analytics::Logout(kApp); }},
        {AnalyticsOp::Track, [&] { Analytics::Track(kApp, "e", props); }},
        {AnalyticsOp::SetSuperProperties, [&] { Analytics::SetSuperProperties(kApp, props); }},
        {AnalyticsOp::UnsetSuperProperty, [] { Analytics::UnsetSuperProperty(kApp, "k"); }},
        {AnalyticsOp::ClearSuperProperties, [] { Analytics::ClearSuperProperties(kApp); }},
        {AnalyticsOp::UserSet, [&] { Analytics::UserSet(kApp, props); }},
        {AnalyticsOp::UserSetOnce, [&] { Analytics::UserSetOnce(kApp, props); }},
        {AnalyticsOp::UserAdd, [&] { Analytics::UserAdd(kApp, props); }},
        {AnalyticsOp::UserUnset, [] { Analytics::UserUnset(kApp, "k"); }},
        {AnalyticsOp::GetDistinctId, [] { Analytics::GetDistinctId(kApp); }},
        {AnalyticsOp::GetDeviceId, [] { Analytics::GetDeviceId(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        Analytics::SetFailure(c.op, "sdk down");
        // A try block is used because the message is compared as well as the type; the line after
        // the call reports a call that did not throw.
        try {
            c.call();
            ADD_FAILURE() << "no failure";
        } catch (const SdkException& e) {
            EXPECT_STREQ(e.what(), "sdk down");
        }
        EXPECT_TRUE(Analytics::Calls().empty());
        Analytics::SetFailure(c.op, std::nullopt);
        EXPECT_NO_THROW(c.call());
        // The same call now leaves exactly one entry, and that goes for the two getters too.
        ASSERT_EQ(Analytics::Calls().size(), 1u);
        EXPECT_EQ(Analytics::Calls()[0].op, c.op);
        // Empties the call list, which the next round's checks for none and then one entry depend
        // on.
        Analytics::Reset();
    }
}

} // namespace
} // namespace sdk
