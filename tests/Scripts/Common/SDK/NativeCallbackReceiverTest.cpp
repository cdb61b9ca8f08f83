/*
 * Exercises the object that receives the native SDK's messages, in its two jobs: deciding when the
 * start gate opens and passing callbacks on to the Lua dispatcher. Messages enter through Send,
 * which queues them until a frame runs, or by a direct handler call, which acts at once and lets
 * exceptions out. Gate results show in two static flags and the bridge's call record, forwarded
 * callbacks in Received. OnGameStart binds the dispatcher found at that moment, so scripts must be
 * loaded before it and a replaced dispatcher needs it again.
 */
#include "Scripts/Common/SDK/NativeCallbackReceiver.h"

#include "Platform/Engine/Time.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Platform/Java/SendMessage.h"
#include "Platform/Lua/Class.h"
#include "Scripts/Common/SDK/FailureCount.h"
#include "ServiceFixture.h"

#include <optional>

namespace {

using java::Arg;
using servicetest::Received;
using servicetest::ReceiverName;
namespace bridge = java::bridge;
namespace texts = native_texts::receiver;

class NativeCallbackReceiverTest : public servicetest::ServiceTest {
protected:
    // Delivery happens during a later frame and finds the receiver by name, so the object may be
    // created after the call, as long as it exists when that frame runs.
    static void Send(std::string_view method, const std::string& text) {
        java::SendMessage(ReceiverName(), std::string(method), text);
    }

    static std::vector<int32_t> CheckPointCodes() {
        std::vector<int32_t> codes;
        for (auto& call : CallsOf(bridge::kCheckPoint))
            codes.push_back(call.args[0].AsInt());
        return codes;
    }

    // Builds the message without sending it, for use in answers that the bridge plays back.
    static java::Message Answer(std::string_view method, std::string text) {
        return {ReceiverName(), std::string(method), std::move(text)};
    }
};

// One run of the start gate: the messages that follow each Init, and the state in which both flags
// must end.
struct GateStory {
    const char* name;
    // The native SDK's answers to the first, second and third Init.
    std::vector<std::vector<java::Message>> answers;
    bool success;
    bool timeout;
};

// The launcher's start gate: the receiver exists, Init runs, the SDK reports two failures and is
// started again 2 seconds of game time after each, then the third answer opens the gate.
TEST_F(NativeCallbackReceiverTest, TheStartGateOpensAfterTwoRetries) {
    auto answer = [](std::string_view method, std::string text) { return Answer(method, std::move(text)); };
    // The stories differ only in the third answer: counts 1 and 2 lead to a retry, while a count
    // of 3 ends in the time-out.
    const std::vector<GateStory> stories = {
        {"success",
         {{answer(texts::kOnSDKAction, "SDKInitStart"), answer(texts::kOnInitSDKFailed, "1")},
          {answer(texts::kOnInitSDKFailed, "2")},
          {answer(texts::kOnInitSDKSuccess, "rv-1")}},
         true,
         false},
        {"time-out",
         {{answer(texts::kOnSDKAction, "SDKInitStart"), answer(texts::kOnInitSDKFailed, "1")},
          {answer(texts::kOnInitSDKFailed, "2")},
          {answer(texts::kOnInitSDKFailed, "3")}},
         false,
         true},
    };
    for (const auto& story : stories) {
        SCOPED_TRACE(story.name);
        // The flags are static and outlive the world, so they are reset by hand; left set from the
        // first story, they would end the second story's wait loop at once.
        engine::World::Reset();
        java::Runtime::ClearLog();
        engine::Preferences::DeleteAll();
        VornikSDK::SetInitSuccess(false);
        VornikSDK::SetInitTimeout(false);
        // Each queued batch belongs to one Init, in order, and arrives a frame after it.
        for (const auto& messages : story.answers)
            bridge->QueueAnswer(bridge::kInit, messages, java::Timing::AfterFrames(1));

        NativeCallbackReceiver::Instance()->Startup();
        VornikSDK::Init();

        // The gate waits one frame at a time; record when each Init reached the Java side and
        // when each failure report arrived.
        std::vector<float> initTimes = {engine::Time::GetTime()};
        std::vector<float> failureTimes;
        size_t failureLines = 0;
        int frames = 0;
        // The frame limit keeps the loop from hanging if neither flag is ever set.
        while (!VornikSDK::GetInitSuccess() && !VornikSDK::GetInitTimeout() && frames < 200) {
            Frames(1);
            ++frames;
            if (CallsOf(bridge::kInit).size() > initTimes.size())
                initTimes.push_back(engine::Time::GetTime());
            // The matching log lines are recounted after each frame; a higher total than before
            // means a new failure report arrived in that frame.
            size_t lines = 0;
            for (auto& line : log.Lines())
                lines += line.message.find(texts::kInitFailedPrefix) != std::string::npos ? 1 : 0;
            if (lines > failureLines) {
                failureTimes.push_back(engine::Time::GetTime());
                failureLines = lines;
            }
        }
        // The log is shared by both stories while failureLines starts at zero in each, so old
        // lines would count as a new report.
        log.Clear();

        EXPECT_EQ(VornikSDK::GetInitSuccess(), story.success);
        EXPECT_EQ(VornikSDK::GetInitTimeout(), story.timeout);
        ASSERT_EQ(initTimes.size(), 3u);
        // The success story logs two failures and the time-out story three; only the first two are
        // followed by a restart.
        ASSERT_GE(failureTimes.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            // The wait runs from the failure report, not from the previous Init. A failure seen at
            // 0.5 seconds allows the next start between 2.5 and 2.6; the small margin absorbs
            // float rounding.
            const float delay = initTimes[i + 1] - failureTimes[i];
            EXPECT_GE(delay, 2.0f - 1e-3f) << i;
            EXPECT_LE(delay, 2.1f + 1e-3f) << i;
        }
        // No fourth start, whatever happens next.
        Frames(40);
        EXPECT_EQ(CallsOf(bridge::kInit).size(), 3u);
        // Code 1100 comes from the SDKInitStart action, which is part of the first answer alone,
        // so the retries add no second one.
        std::vector<int32_t> expectedCodes = {1100};
        if (story.success)
            expectedCodes.push_back(1200);
        EXPECT_EQ(CheckPointCodes(), expectedCodes);
    }
}

TEST_F(NativeCallbackReceiverTest, StartAnswersAreLostWithoutTheReceiverObject) {
    bridge->QueueAnswer(bridge::kInit, {Answer(texts::kOnInitSDKSuccess, "rv")},
                        java::Timing::AfterFrames(0));
    // Init does not create the receiver, so the success message finds no target and the flag stays
    // false.
    VornikSDK::Init();
    Frames(5);
    EXPECT_FALSE(VornikSDK::GetInitSuccess());
    EXPECT_FALSE(NativeCallbackReceiver::HasInstance());
}

TEST_F(NativeCallbackReceiverTest, TheFailureCountDecidesBetweenRetryAndTimeOut) {
    struct Row {
        const char* text;
        bool retries;
    };
    // A count below 3 retries, negatives included. Surrounding white space and a single leading
    // sign are accepted; text that is not a whole decimal number in the 32-bit range times out, so
    // "2147483648", one past the maximum, does not retry.
    const std::vector<Row> rows = {
        {"0", true},    {"1", true},           {"2", true},    {"-1", true},   {" 2\t", true},
        {"+1", true},   {"-2147483648", true}, {"3", false},   {"7", false},   {"", false},
        {"abc", false}, {"2.5", false},        {"1e1", false}, {"0x1", false}, {"2147483648", false},
        {"+", false},   {"- 1", false},        {"+-1", false}, {"1 2", false}, {"   ", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("'") + row.text + "'");
        engine::World::Reset();
        java::Runtime::ClearLog();
        VornikSDK::SetInitTimeout(false);
        Send(texts::kOnInitSDKFailed, row.text);
        NativeCallbackReceiver::Instance();
        Frames(1);
        // The time-out flag is set in the frame that delivers the failure, without waiting for the
        // retry delay.
        EXPECT_EQ(VornikSDK::GetInitTimeout(), !row.retries);
        // After 20 frames in total the 2 second delay has not led to a start; two more frames take
        // it past that point.
        Frames(19);
        EXPECT_TRUE(CallsOf(bridge::kInit).empty());
        Frames(2);
        EXPECT_EQ(CallsOf(bridge::kInit).size(), row.retries ? 1u : 0u);
        EXPECT_FALSE(VornikSDK::GetInitSuccess());
    }
}

TEST_F(NativeCallbackReceiverTest, ARetryThatThrowsOpensTheGateAsATimeOut) {
    VornikSDK::SetInitTimeout(false);
    bridge->SetFailure(bridge::kInit, java::JavaException(java::FailureKind::Raised, "init"));
    Send(texts::kOnInitSDKFailed, "1");
    NativeCallbackReceiver::Instance();
    Frames(1);
    EXPECT_FALSE(VornikSDK::GetInitTimeout());
    Frames(21);
    // The failing call is still recorded, which shows that the retry was attempted. Its exception
    // must end in the time-out flag, or the gate would wait forever.
    EXPECT_EQ(CallsOf(bridge::kInit).size(), 1u);
    EXPECT_TRUE(VornikSDK::GetInitTimeout());
    EXPECT_FALSE(VornikSDK::GetInitSuccess());
}

TEST_F(NativeCallbackReceiverTest, FailureCountParsing) {
    EXPECT_EQ(ParseFailureCount("\n 12 \r"), 12);
    EXPECT_EQ(ParseFailureCount("-0"), 0);
    EXPECT_EQ(ParseFailureCount("2147483647"), 2147483647);
    // One below the 32-bit minimum gives no value instead of wrapping round.
    EXPECT_EQ(ParseFailureCount("-2147483649"), std::nullopt);
    // The explicit length keeps the zero byte in the view; built from the bare literal, the view
    // would end before it and parse as 1.
    EXPECT_EQ(ParseFailureCount(std::string_view("1\0", 2)), std::nullopt);
}

TEST_F(NativeCallbackReceiverTest, SuccessAfterATimeOutStillCounts) {
    auto* receiver = NativeCallbackReceiver::Instance();
    // Called directly, the handler sets the flag without a frame having to run.
    receiver->OnInitSDKFailed("3");
    EXPECT_TRUE(VornikSDK::GetInitTimeout());
    receiver->OnInitSDKSuccess("late");
    EXPECT_TRUE(VornikSDK::GetInitSuccess());
    // The two flags are independent: a late success sets its own and leaves the time-out in place.
    EXPECT_TRUE(VornikSDK::GetInitTimeout());
    ASSERT_EQ(CallsOf(bridge::kCheckPoint).size(), 1u);
    EXPECT_EQ(CallsOf(bridge::kCheckPoint)[0].args,
              (java::Args{Arg::Int(1200), Arg::String("sdk init success"), Arg::Int(1)}));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, std::string(texts::kInitSuccessPrefix) + "late"));
}

TEST_F(NativeCallbackReceiverTest, OnlyTheTwoActionNamesRecordCheckPoints) {
    auto environment = StartScripts();
    auto* receiver = NativeCallbackReceiver::Instance();
    // Names must match exactly, so the lower-case spelling and the one with a trailing space
    // record nothing.
    for (const char* action :
         {"SDKInitStart", "sdkinitstart", "SDKLoginStart", "SDKLoginStart ", "Other", ""})
        receiver->OnSDKAction(action);
    EXPECT_EQ(CheckPointCodes(), (std::vector<int32_t>{1100, 2800}));
    // Actions stay on the native side and are not forwarded, even with a dispatcher bound.
    EXPECT_TRUE(Received(*environment).empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Info, std::string(texts::kActionPrefix) + "Other"));
}

TEST_F(NativeCallbackReceiverTest, CallbacksReachTheScriptsDispatcher) {
    // Pairs each native method name with the event name the dispatcher must receive for it.
    const std::vector<std::pair<std::string_view, std::string_view>> forwarded = {
        {texts::kOnLoginSuccess, texts::kEventLoginSuccess},
        {texts::kOnLoginReturn, texts::kEventLoginReturn},
        {texts::kOnPaymentResult, texts::kEventPaymentResult},
        {texts::kOnBindResult, texts::kEventBindResult},
        {texts::kOnGetBindInfoBits, texts::kEventBindInfo},
        {texts::kOnReportResult, texts::kEventReportResult},
        {texts::kOnSurveyResult, texts::kEventSurveyResult},
        {texts::kHasCustomerMsg, texts::kEventCustomerMessage},
        {texts::kOnStoreReviewed, texts::kEventStoreReview},
        {texts::kOnPhotoPicked, texts::kEventPhotoPicked},
        {texts::kOnPermissionGranted, texts::kEventPermissionGranted},
        {texts::kOnPermissionDenied, texts::kEventPermissionDenied},
    };
    // Before OnGameStart every forwarded callback is dropped.
    NativeCallbackReceiver::Instance();
    for (const auto& [method, event] : forwarded)
        Send(method, "early-" + std::string(method));
    // This frame delivers the early messages while no dispatcher is bound. Without it they would
    // still be queued when the scripts start, and would show up in Received.
    Frames(1);

    auto environment = StartScripts();
    std::vector<std::string> expected;
    for (const auto& [method, event] : forwarded) {
        const std::string payload = "{\"token\":\"secret-" + std::string(method) + "\"}";
        Send(method, payload);
        expected.push_back(std::string(event) + "|" + payload);
    }
    Frames(1);
    // Events must arrive in sending order with the payload text unchanged, each stored as event,
    // bar, payload.
    EXPECT_EQ(Received(*environment), expected);
    EXPECT_EQ(forwarded.size(), 12u);

    // Payloads can carry tokens, so the markers placed in them let the whole log be searched:
    // neither forwarded nor dropped text may appear there.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find("secret-"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("early-"), std::string::npos) << line.message;
    }
}

TEST_F(NativeCallbackReceiverTest, ADispatcherErrorReachesTheSenderAndTheDispatcherStays) {
    auto environment = StartScripts();
    // The replacement wraps the original recorder, so payloads other than "bad" still end up in
    // Received.
    ASSERT_FALSE(environment->DoString("local record = SdkManager.SdkEventDispatcher\n"
                                       "SdkManager.SdkEventDispatcher = nil\n"
                                       "failing = function(event, payload)\n"
                                       "  if payload == 'bad' then error('dispatcher broke') end\n"
                                       "  record(event, payload)\n"
                                       "end\n"
                                       "SdkManager.SdkEventDispatcher = failing",
                                       "=swap"));
    // Assigning the Lua field does not change the function already bound; running OnGameStart
    // again picks up the replacement.
    NativeCallbackReceiver::Instance()->OnGameStart();
    auto* receiver = NativeCallbackReceiver::Instance();
    EXPECT_THROW(receiver->OnPaymentResult("bad"), lua::Error);
    // The same error raised during queued delivery ends up in the log as an exception, and the
    // message after it is still dispatched.
    Send(texts::kOnPaymentResult, "bad");
    Send(texts::kOnPaymentResult, "good");
    Frames(1);
    EXPECT_EQ(Received(*environment), std::vector<std::string>{"OnPaymentResult|good"});
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "dispatcher broke"));
}

TEST_F(NativeCallbackReceiverTest, GameStartWithoutTheTableFailsAndKeepsThePreviousDispatcher) {
    auto environment = StartScripts();
    lua::Environment bare;
    NativeCallbackReceiver::SetEnvironmentProvider([&bare] { return &bare; });
    // The lookup fails before the old binding is given up, so the next callback still reaches the
    // first environment.
    EXPECT_THROW(NativeCallbackReceiver::Instance()->OnGameStart(), std::runtime_error);
    NativeCallbackReceiver::Instance()->OnLoginReturn("still bound");
    EXPECT_EQ(Received(*environment), std::vector<std::string>{"OnLoginReturn|still bound"});

    // A table without the function leaves no dispatcher: callbacks are dropped.
    ASSERT_FALSE(bare.DoString("SdkManager = {}", "=bare"));
    NativeCallbackReceiver::Instance()->OnGameStart();
    NativeCallbackReceiver::Instance()->OnLoginReturn("dropped");
    // The count stays at the one entry received earlier, which shows that the old dispatcher was
    // released this time.
    EXPECT_EQ(Received(*environment).size(), 1u);
}

TEST_F(NativeCallbackReceiverTest, GameStartWithoutAnEnvironmentLogsAndBindsNothing) {
    NativeCallbackReceiver::Instance()->OnGameStart();
    // A missing environment is logged once instead of thrown, and later callbacks are dropped
    // quietly.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(texts::kNoEnvironment));
    EXPECT_NO_THROW(NativeCallbackReceiver::Instance()->OnPhotoPicked("/photos/1.jpg"));
}

// The Lua host's restart from inside a script: closing is deferred until the dispatcher returns.
struct Host {
    // Restart takes no arguments, so the environment to close is passed through this non-owning
    // pointer, which must be set before the script runs.
    static inline lua::Environment* current = nullptr;
    static void Restart() { current->Dispose(); }
};

TEST_F(NativeCallbackReceiverTest, ARestartBetweenTwoCallbacksDropsTheSecond) {
    auto environment = StartScripts();
    Host::current = environment.get();
    lua::Class<Host>(environment->State(), "Host").Static("Restart", &Host::Restart);
    ASSERT_FALSE(environment->DoString("local record = SdkManager.SdkEventDispatcher\n"
                                       "SdkManager.SdkEventDispatcher = function(event, payload)\n"
                                       "  record(event, payload)\n"
                                       "  if payload == 'restart' then Native.Host.Restart() end\n"
                                       "end",
                                       "=restart"));
    // Binds the restarting dispatcher in place of the one taken by StartScripts.
    NativeCallbackReceiver::Instance()->OnGameStart();

    // Both messages are queued before a single frame, so the second is delivered after the first
    // has closed the environment; it must be dropped without an error.
    Send(texts::kOnLoginSuccess, "restart");
    Send(texts::kOnLoginSuccess, "after restart");
    Frames(1);
    EXPECT_TRUE(environment->Disposed());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

    // The old environment is gone for good; the new one binds on the next OnGameStart.
    NativeCallbackReceiver::SetEnvironmentProvider(nullptr);
    environment.reset();
    Send(texts::kOnLoginSuccess, "no environment");
    // The message is used up in this frame with nothing bound, so it is not replayed to the
    // environment started next.
    Frames(1);
    auto restarted = StartScripts();
    Send(texts::kOnLoginSuccess, "new environment");
    Frames(1);
    EXPECT_EQ(Received(*restarted), std::vector<std::string>{"OnLoginSuccess|new environment"});
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

} // namespace
