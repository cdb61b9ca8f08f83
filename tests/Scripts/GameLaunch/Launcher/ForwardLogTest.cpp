/*
 * Checks which log entries reach the SDK and how their text is divided into title and description.
 * ForwardLogToSdk is called directly for the rules, then through the log sink after DeviceSetup
 * has connected it. What arrived is read back from the recorded Java calls, so the call log is
 * cleared before each count.
 */
#include "Platform/Engine/SceneObject.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"
#include "tests/Scripts/GameLaunch/Launcher/LaunchFixture.h"

#include <optional>
#include <string>

namespace {

using launchtest::CallsOf;
using launchtest::LaunchTest;

// One call as the SDK received it. The defaulted comparison covers all three members, so a wrong
// type number fails as a wrong text does.
struct Forwarded {
    std::string title;
    std::string desc;
    int32_t type;
    bool operator==(const Forwarded&) const = default;
};

std::vector<Forwarded> ForwardedCalls() {
    std::vector<Forwarded> found;
    // A null Java string becomes "<null>", which keeps it distinct from an empty one. The
    // arguments are read in the order title, description, type.
    for (const auto& call : CallsOf(java::bridge::kLogException))
        found.push_back({call.args[0].AsString().value_or("<null>"),
                         call.args[1].AsString().value_or("<null>"), call.args[2].AsInt()});
    return found;
}

// An empty expected value means that the entry must not be forwarded.
struct ForwardCase {
    const char* name;
    engine::LogType type;
    std::string message;
    std::string stackTrace;
    std::optional<Forwarded> expected;
};

// The message is split at the first separator: the part before it is the title, and the rest
// replaces the stack trace as description. Later separators stay in the description, and a
// separator at the end gives an empty description, not the engine's trace. The expected type
// numbers are 0 for errors, 1 for asserts and 4 for exceptions.
TEST_F(LaunchTest, ForwardLogToSdkPassesErrorsAssertsAndExceptions) {
    const std::string separator(game_launch_texts::kLogStackSeparator);
    const ForwardCase cases[] = {
        {"warning", engine::LogType::Warning, "careful", "at warn()", std::nullopt},
        {"info", engine::LogType::Info, "hello" + separator + "x", "at info()", std::nullopt},
        {"exception without separator", engine::LogType::Exception, "boom", "at engine()",
         Forwarded{"boom", "at engine()", 4}},
        {"error cut at the separator", engine::LogType::Error, "bad value" + separator + "at lua:12",
         "at engine()", Forwarded{"bad value", "at lua:12", 0}},
        {"assert cut at the first separator", engine::LogType::Assert,
         "failed" + separator + "frame 1" + separator + "frame 2", "",
         Forwarded{"failed", "frame 1" + separator + "frame 2", 1}},
        {"separator at the end", engine::LogType::Error, "tail" + separator, "at engine()",
         Forwarded{"tail", "", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        java::Runtime::ClearLog();
        GameLaunch::ForwardLogToSdk(c.message, c.stackTrace, c.type);
        const auto calls = ForwardedCalls();
        if (!c.expected) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        // Fatal, because the next line reads the first call.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], *c.expected);
    }
}

TEST_F(LaunchTest, DeviceSetUpRelaysMainThreadErrorsUntilTheLauncherGoes) {
    auto* launcher = engine::SceneObject::Create("Launcher")->AddComponent<GameLaunch>();
    launcher->DeviceSetup();
    // Drops the calls made by set-up itself, so the count below covers the two entries written
    // here.
    java::Runtime::ClearLog();

    engine::LogSink::Write(engine::LogType::Error, "lost texture", "at load()");
    engine::LogSink::Write(engine::LogType::Warning, "slow frame");
    ASSERT_EQ(ForwardedCalls().size(), 1u);
    EXPECT_EQ(ForwardedCalls()[0], (Forwarded{"lost texture", "at load()", 0}));

    // Immediate destruction needs no frame to pass, so the next entry is written when the launcher
    // is already gone. Clearing the log again removes the error forwarded before.
    engine::Object::DestroyImmediate(&launcher->GetSceneObject());
    java::Runtime::ClearLog();
    engine::LogSink::Write(engine::LogType::Error, "after the launcher");
    EXPECT_TRUE(ForwardedCalls().empty());
}

// A throwing bridge must not let its exception out of ForwardLogToSdk; it becomes an error entry
// naming the failed call. The function is called directly here, without a launcher.
TEST_F(LaunchTest, AFailingSdkBridgeDoesNotStopTheLog) {
    bridge->SetFailure(java::bridge::kLogException, java::JavaException(java::FailureKind::Raised, "down"));
    GameLaunch::ForwardLogToSdk("broken", "", engine::LogType::Exception);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "VornikSDK.LogException"));
}

} // namespace
