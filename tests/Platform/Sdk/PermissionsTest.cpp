/*
 * Checks the life of a permission request: it waits as pending until an answer settles it, and its
 * handler then runs during the next World frame, not inside the call that answered. The fixture
 * turns handler calls into prefixed strings in one shared vector, so a test can compare what was
 * heard and in which order. Permissions and World hold static state, so set-up resets them before
 * a test makes its first request.
 */
#include "Platform/Sdk/Permissions.h"

#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

namespace sdk {
namespace {

constexpr const char* kCamera = "android.permission.CAMERA";

class PermissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Permissions::Reset();
        engine::World::Reset();
        engine::Dispatcher::Drain();
    }
    void TearDown() override { Permissions::Reset(); }

    // The handlers are given in the order granted, denied, denied for good. They capture the
    // fixture, so they must not run once the test object is gone.
    PermissionCallbacks Recording() {
        return {[this](const std::string& p) { answers.push_back("granted:" + p); },
                [this](const std::string& p) { answers.push_back("denied:" + p); },
                [this](const std::string& p) { answers.push_back("forgood:" + p); }};
    }
    static void Frame() { engine::World::RunFrame(0.1f); }

    std::vector<std::string> answers;
};

TEST_F(PermissionsTest, EachAnswerReachesItsHandlerOnTheNextFrame) {
    struct Case {
        PermissionAnswer answer;
        std::string expected;
        bool grantedAfter;
    };
    const std::vector<Case> cases = {
        {PermissionAnswer::Granted, std::string("granted:") + kCamera, true},
        {PermissionAnswer::Denied, std::string("denied:") + kCamera, false},
        {PermissionAnswer::DeniedForGood, std::string("forgood:") + kCamera, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The first case leaves the camera granted, and a granted permission is answered without
        // asking, so without this reset the next request would never be pending.
        Permissions::Reset();
        answers.clear();
        Permissions::Request(kCamera, Recording());
        Frame();
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(Permissions::Pending(), std::vector<std::string>{kCamera});

        EXPECT_EQ(Permissions::Answer(kCamera, c.answer), 1u);
        // The stored state changes at once, while the handler still waits for the next frame.
        EXPECT_EQ(Permissions::Has(kCamera), c.grantedAfter);
        EXPECT_TRUE(answers.empty());
        Frame();
        EXPECT_EQ(answers, std::vector<std::string>{c.expected});
        EXPECT_TRUE(Permissions::Pending().empty());
    }
}

TEST_F(PermissionsTest, AnswerOnlyTouchesRequestsOfThatPermission) {
    Permissions::Request(kCamera, Recording());
    Permissions::Request("storage", Recording());
    // Nobody asked for this permission, so the answer settles 0 requests and a Granted answer does
    // not grant it.
    EXPECT_EQ(Permissions::Answer("location", PermissionAnswer::Granted), 0u);
    EXPECT_FALSE(Permissions::Has("location"));
    EXPECT_EQ(Permissions::Answer("storage", PermissionAnswer::Denied), 1u);
    Frame();
    EXPECT_EQ(answers, std::vector<std::string>{"denied:storage"});
    EXPECT_EQ(Permissions::Pending(), std::vector<std::string>{kCamera});
}

TEST_F(PermissionsTest, GrantedOrDeniedForGoodIsAnsweredWithoutAsking) {
    Permissions::Grant(kCamera);
    Permissions::Request(kCamera, Recording());
    Permissions::Request("storage", Recording());
    Permissions::Answer("storage", PermissionAnswer::DeniedForGood);
    // Delivers the camera grant and the first storage refusal; clearing afterwards leaves only the
    // second storage request to be judged.
    Frame();
    answers.clear();
    Permissions::Request("storage", Recording());
    EXPECT_TRUE(Permissions::Pending().empty());
    Frame();
    EXPECT_EQ(answers, std::vector<std::string>{"forgood:storage"});
}

TEST_F(PermissionsTest, RevokeBeforeTheHandlerRunsIsWhatTheHandlerSees) {
    // Starts as true so that the test also fails if the handler never runs.
    bool seenGranted = true;
    Permissions::Request(kCamera, {[&](const std::string& p) { seenGranted = Permissions::Has(p); }, {}, {}});
    Permissions::Answer(kCamera, PermissionAnswer::Granted);
    Permissions::Revoke(kCamera);
    Frame();
    EXPECT_FALSE(seenGranted);
}

} // namespace
} // namespace sdk
