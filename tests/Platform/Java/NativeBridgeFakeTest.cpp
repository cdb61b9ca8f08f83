/*
 * Exercises NativeBridgeFake, which stands in for the Java bridge class and answers calls made
 * through Class and Object handles. Calls get neutral defaults unless a test sets a result, a
 * handler or a failure. Answers queued for a method are triggered by a call to it and travel to
 * Receiver components by way of the engine's frames, so a test makes the call, runs frames and
 * then reads what was received. The fake, World, Dispatcher and Runtime are shared between these
 * steps, which is why the fixture clears the engine state around a test.
 */
#include "Platform/Java/NativeBridgeFake.h"

#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/World.h"
#include "Platform/Java/Handles.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Platform/Java/Runtime.h"
#include "Receiver.h"

#include <gtest/gtest.h>
#include <set>
#include <sys/statvfs.h>
#include <thread>

namespace java {
namespace {

using testing::MakeReceiver;

// Builds an argument of the asked kind so that a signature can be called without knowing what its
// parameters mean; the values themselves carry no weight. The null at the end serves a kind
// outside the switch.
Arg SampleOf(ArgKind kind) {
    switch (kind) {
    case ArgKind::String:
        return Arg::String("s");
    case ArgKind::Int:
        return Arg::Int(1);
    case ArgKind::Long:
        return Arg::Long(2);
    case ArgKind::StringArray:
        return Arg::StringArray({"a"});
    case ArgKind::Object:
        return Arg::Object(std::make_shared<ScriptedObject>("java.lang.Object"));
    }
    return Arg::Null();
}

// Both handles are locals, so they are released before the caller sees the result or the
// exception.
Result CallBridge(std::string_view method, Args args, ResultKind kind) {
    Class cls(bridge::kClassName);
    Object instance = cls.GetStatic(bridge::kInstanceField);
    return instance.Call(method, std::move(args), kind);
}

class NativeBridgeFakeTest : public ::testing::Test {
protected:
    // The fake is a member and is therefore built before SetUp runs, so the bridge class already
    // exists here. That is why the log alone is cleared, without a Runtime::Reset.
    void SetUp() override {
        engine::World::Reset();
        engine::Dispatcher::Drain();
        Runtime::ClearLog();
    }
    void TearDown() override {
        EXPECT_EQ(Runtime::LiveHandles(), 0);
        engine::World::Reset();
    }

    // Queued answers are counted in frames, not seconds, so the step length has no bearing on
    // these tests.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::World::RunFrame(0.1f);
    }

    NativeBridgeFake fake;
};

// Walks the fake's own method table and calls each entry with exactly the kinds it declares. An
// entry whose parameters or result disagree with what the fake registered would throw
// NoSuchMethod.
TEST_F(NativeBridgeFakeTest, EveryMethodAnswersItsSignatureWithANeutralValue) {
    std::set<std::string_view> names;
    for (const auto& method : NativeBridgeFake::Methods()) {
        SCOPED_TRACE(std::string(method.name));
        // insert reports false for a name already present, so a duplicate entry fails here.
        EXPECT_TRUE(names.insert(method.name).second);
        Args args;
        for (auto kind : method.params)
            args.push_back(SampleOf(kind));
        Result answer = CallBridge(method.name, args, method.result);
        EXPECT_EQ(answer.Kind(), method.result);
        if (method.result == ResultKind::String) {
            // An empty optional never equals a string, so this rejects a null answer as well as a
            // non-empty one.
            EXPECT_EQ(answer.AsString(), std::string());
        }
        EXPECT_EQ(Runtime::Calls().back().args, args);
        EXPECT_EQ(Runtime::LiveHandles(), 0);
    }
    // Adding or removing a bridge method means changing this count as well.
    EXPECT_EQ(names.size(), 38u);
}

TEST_F(NativeBridgeFakeTest, ApiLevelAndFreeSpaceHaveDeviceDefaults) {
    EXPECT_EQ(CallBridge(bridge::kGetApiLevel, {}, ResultKind::Int).AsInt(), 33);
    const auto folder = std::filesystem::temp_directory_path();
    struct statvfs info {};
    ASSERT_EQ(statvfs(folder.c_str(), &info), 0);
    // Blocks open to unprivileged users times the fragment size gives bytes. The product is taken
    // in double, as is the comparison below.
    const double expected = static_cast<double>(info.f_bavail) * static_cast<double>(info.f_frsize);
    // A data folder not made yet reads the free space of the file system it will live on.
    for (const auto& dataFolder : {folder, folder / "not-made-yet" / "deeper"}) {
        SCOPED_TRACE(dataFolder.string());
        fake.SetDataFolder(dataFolder);
        const double answer =
            static_cast<double>(CallBridge(bridge::kGetFreeSpace, {}, ResultKind::Long).AsLong());
        // Other programs may write to the disk between the two readings, hence the margin of one
        // percent. The extra byte keeps the margin above zero on a full disk.
        EXPECT_NEAR(answer, expected, expected * 0.01 + 1.0);
    }
}

TEST_F(NativeBridgeFakeTest, SetResultsAndHandlersAnswerInsteadOfDefaults) {
    fake.SetResult(bridge::kGetBindInfoBits, Result::Int(0b1011));
    // A null string has to stay distinct from the empty string that is the default answer.
    fake.SetResult(bridge::kGetProductInfo, Result::String(std::nullopt));
    fake.SetHandler(bridge::kGetSDKInfo,
                    [](const Args& args) { return Result::String("info:" + *args[0].AsString()); });
    EXPECT_EQ(CallBridge(bridge::kGetBindInfoBits, {}, ResultKind::Int).AsInt(), 0b1011);
    EXPECT_FALSE(CallBridge(bridge::kGetProductInfo, {Arg::String("p")}, ResultKind::String).AsString());
    EXPECT_EQ(CallBridge(bridge::kGetSDKInfo, {Arg::String("d1")}, ResultKind::String).AsString(), "info:d1");
    // A result of the wrong kind or an unknown method name is refused when it is set, not later
    // when the call is made.
    EXPECT_THROW(fake.SetResult(bridge::kGetBindStatus, Result::Int(1)), std::invalid_argument);
    EXPECT_THROW(fake.SetResult("noSuchBridgeMethod", Result::Void()), std::invalid_argument);
}

TEST_F(NativeBridgeFakeTest, InjectedFailureReachesTheCallerAfterRelease) {
    fake.SetFailure(bridge::kPay, JavaException(FailureKind::Raised, "billing unavailable"));
    Args args = {Arg::String("id"), Arg::String("n"), Arg::String("o"), Arg::String("s")};
    try {
        CallBridge(bridge::kPay, args, ResultKind::Void);
        ADD_FAILURE() << "no failure";
    } catch (const JavaException& e) {
        EXPECT_EQ(e.Kind(), FailureKind::Raised);
        EXPECT_EQ(e.JavaMessage(), "billing unavailable");
    }
    EXPECT_EQ(Runtime::LiveHandles(), 0);
    fake.ClearFailure(bridge::kPay);
    EXPECT_NO_THROW(CallBridge(bridge::kPay, args, ResultKind::Void));
}

// AfterFrames(0) delivers on the next frame and AfterFrames(2) lets two frames pass and delivers
// on the third. A call uses up one queued answer, which may hold several messages, so the third
// call finds the queue empty and the count stays at 3.
TEST_F(NativeBridgeFakeTest, QueuedAnswersArriveAfterTheirFramesOnePerCallInOrder) {
    auto* receiver =
        MakeReceiver("NativeCallbackReceiver", {"OnInitSDKFailed", "OnInitSDKSuccess", "OnSDKAction"});
    fake.QueueAnswer(bridge::kInit,
                     {{"NativeCallbackReceiver", "OnSDKAction", "start"},
                      {"NativeCallbackReceiver", "OnInitSDKFailed", "1"}},
                     Timing::AfterFrames(0));
    fake.QueueAnswer(bridge::kInit, {{"NativeCallbackReceiver", "OnInitSDKSuccess", "ok"}},
                     Timing::AfterFrames(2));

    CallBridge(bridge::kInit, {}, ResultKind::Void);
    Frames(1);
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"OnSDKAction:start", "OnInitSDKFailed:1"}));

    CallBridge(bridge::kInit, {}, ResultKind::Void);
    Frames(2);
    EXPECT_EQ(receiver->received.size(), 2u);
    Frames(1);
    EXPECT_EQ(receiver->received.back(), "OnInitSDKSuccess:ok");

    CallBridge(bridge::kInit, {}, ResultKind::Void);
    Frames(3);
    EXPECT_EQ(receiver->received.size(), 3u);
}

// Firing releases the answer but does not run the receiver on the firing thread; the message still
// waits for the next frame. The join comes before fired is read, so the two threads never touch it
// at once.
TEST_F(NativeBridgeFakeTest, HeldAnswerWaitsUntilFiredFromAnyThread) {
    auto* receiver = MakeReceiver("NativeCallbackReceiver", {"OnLoginSuccess"});
    fake.QueueAnswer(bridge::kLogin, {{"NativeCallbackReceiver", "OnLoginSuccess", "{\"uid\":1}"}},
                     Timing::WhenFired());
    CallBridge(bridge::kLogin, {}, ResultKind::Void);
    Frames(5);
    EXPECT_TRUE(receiver->received.empty());
    EXPECT_EQ(fake.HeldCount(), 1u);

    size_t fired = 0;
    std::thread javaThread([&] { fired = fake.FireHeld(); });
    javaThread.join();
    EXPECT_EQ(fired, 1u);
    EXPECT_TRUE(receiver->received.empty());
    Frames(1);
    EXPECT_EQ(receiver->received, std::vector<std::string>{"OnLoginSuccess:{\"uid\":1}"});
}

// The queued answer is used up by a call that succeeds, so the one left behind by the throwing
// handler arrives after the second call.
TEST_F(NativeBridgeFakeTest, FailedCallSendsNoAnswerAndLeavesItForTheNextCall) {
    auto* receiver = MakeReceiver("NativeCallbackReceiver", {"OnPaymentResult"});
    fake.SetHandler(bridge::kPay, [](const Args&) -> Result { throw std::runtime_error("declined"); });
    fake.QueueAnswer(bridge::kPay, {{"NativeCallbackReceiver", "OnPaymentResult", "paid"}},
                     Timing::AfterFrames(0));
    Args args = {Arg::String("id"), Arg::String("n"), Arg::String("o"), Arg::String("s")};
    EXPECT_THROW(CallBridge(bridge::kPay, args, ResultKind::Void), JavaException);
    Frames(2);
    EXPECT_TRUE(receiver->received.empty());

    fake.SetHandler(bridge::kPay, [](const Args&) { return Result::Void(); });
    CallBridge(bridge::kPay, args, ResultKind::Void);
    Frames(1);
    EXPECT_EQ(receiver->received, std::vector<std::string>{"OnPaymentResult:paid"});
}

// A plain TEST, because the fixture's own fake would keep the bridge class defined for the whole
// test.
TEST(NativeBridgeFakeLifetime, BridgeClassExistsOnlyWhileTheFakeLives) {
    { NativeBridgeFake fake; }
    try {
        CallBridge(bridge::kInit, {}, ResultKind::Void);
        ADD_FAILURE() << "no failure";
    } catch (const JavaException& e) {
        EXPECT_EQ(e.Kind(), FailureKind::ClassNotFound);
    }
    EXPECT_EQ(Runtime::LiveHandles(), 0);
}

} // namespace
} // namespace java
