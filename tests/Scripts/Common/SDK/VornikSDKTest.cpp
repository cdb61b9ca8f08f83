#include "Scripts/Common/SDK/VornikSDK.h"

#include "Platform/Java/JavaException.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/SDK/SDKLua.h"
#include "ServiceFixture.h"

#include <functional>

namespace {

using java::Arg;
using java::ResultKind;
namespace bridge = java::bridge;

struct OperationRow {
    const char* operation;
    std::function<java::Result()> call;
    std::string_view method; // empty: no Java call
    java::Args args;
    ResultKind kind;
    java::Result answer; // set on the fake and expected back unchanged
};

java::Result Done() {
    return java::Result::Void();
}

std::vector<OperationRow> OperationTable() {
    using S = VornikSDK;
    using R = java::Result;
    return {
        {"Init", [] { return S::Init(), Done(); }, bridge::kInit, {}, ResultKind::Void, R::Void()},
        {"HasInit", [] { return R::Bool(S::HasInit()); }, {}, {}, ResultKind::Bool, R::Bool(false)},
        {"Login", [] { return S::Login(), Done(); }, bridge::kLogin, {}, ResultKind::Void, R::Void()},
        {"Logout", [] { return S::Logout(), Done(); }, bridge::kLogout, {}, ResultKind::Void, R::Void()},
        {"Pay",
         [] { return S::Pay("gem_100", "100 Gems", "order-7", "sig=="), Done(); },
         bridge::kPay,
         {Arg::String("gem_100"), Arg::String("100 Gems"), Arg::String("order-7"), Arg::String("sig==")},
         ResultKind::Void,
         R::Void()},
        {"QueryProductList",
         [] {
             return S::QueryProductList({"gem_100", "gem_500"}), Done();
         },
         bridge::kQueryProductList,
         {Arg::StringArray({"gem_100", "gem_500"})},
         ResultKind::Void,
         R::Void()},
        {"GetProductInfo",
         [] { return R::String(S::GetProductInfo("gem_100")); },
         bridge::kGetProductInfo,
         {Arg::String("gem_100")},
         ResultKind::String,
         R::String("{\"price\":\"0.99\"}")},
        {"BindAccount",
         [] { return S::BindAccount(3), Done(); },
         bridge::kBindAccount,
         {Arg::Int(3)},
         ResultKind::Void,
         R::Void()},
        {"GetBindInfoBits",
         [] { return R::Int(S::GetBindInfoBits()); },
         bridge::kGetBindInfoBits,
         {},
         ResultKind::Int,
         R::Int(0b1011)},
        {"GetBindStatus",
         [] { return R::Bool(S::GetBindStatus()); },
         bridge::kGetBindStatus,
         {},
         ResultKind::Bool,
         R::Bool(true)},
        {"QueryBindInfo",
         [] { return S::QueryBindInfo(), Done(); },
         bridge::kQueryBindInfo,
         {},
         ResultKind::Void,
         R::Void()},
        {"SetRoleInfo",
         [] { return S::SetRoleInfo("r-42", "Aldra", 17, 4, 1203, "Iron Coast"), Done(); },
         bridge::kSetRoleInfo,
         {Arg::String("r-42"), Arg::String("Aldra"), Arg::Int(17), Arg::Int(4), Arg::Int(1203),
          Arg::String("Iron Coast")},
         ResultKind::Void,
         R::Void()},
        {"SubmitRoleInfo",
         [] { return S::SubmitRoleInfo(2), Done(); },
         bridge::kSubmitRoleInfo,
         {Arg::Int(2)},
         ResultKind::Void,
         R::Void()},
        {"SubmitFirebaseEvent",
         [] { return S::SubmitFirebaseEvent("tutorial", "{\"step\":1}"), Done(); },
         bridge::kSubmitFirebaseEvent,
         {Arg::String("tutorial"), Arg::String("{\"step\":1}")},
         ResultKind::Void,
         R::Void()},
        {"SubmitAppsFlyerEvent",
         [] { return S::SubmitAppsFlyerEvent("purchase", "{\"v\":2}"), Done(); },
         bridge::kSubmitAppsFlyerEvent,
         {Arg::String("purchase"), Arg::String("{\"v\":2}")},
         ResultKind::Void,
         R::Void()},
        {"SubmitFacebookEvent",
         [] { return S::SubmitFacebookEvent("level", "{}"), Done(); },
         bridge::kSubmitFacebookEvent,
         {Arg::String("level"), Arg::String("{}")},
         ResultKind::Void,
         R::Void()},
        {"SubmitEventAtAll",
         [] { return S::SubmitEventAtAll("login", "[]"), Done(); },
         bridge::kSubmitEventAtAll,
         {Arg::String("login"), Arg::String("[]")},
         ResultKind::Void,
         R::Void()},
        {"CheckPoint",
         [] { return S::CheckPoint(2621, "lua host started", 1), Done(); },
         bridge::kCheckPoint,
         {Arg::Int(2621), Arg::String("lua host started"), Arg::Int(1)},
         ResultKind::Void,
         R::Void()},
        {"LogMessage",
         [] { return S::LogMessage("hello"), Done(); },
         bridge::kLogMessage,
         {Arg::String("hello")},
         ResultKind::Void,
         R::Void()},
        {"LogParam",
         [] { return S::LogParam("res_version", "1.2.3"), Done(); },
         bridge::kLogParam,
         {Arg::String("res_version"), Arg::String("1.2.3")},
         ResultKind::Void,
         R::Void()},
        {"LogException",
         [] { return S::LogException("NullRef", "at Foo()", 4), Done(); },
         bridge::kLogException,
         {Arg::String("NullRef"), Arg::String("at Foo()"), Arg::Int(4)},
         ResultKind::Void,
         R::Void()},
        {"ReportSomethingBad",
         [] {
             return S::ReportSomethingBad(2, 5, "spam", "http://img/1.png", 1203, 9007199254740993LL,
                                          "Bad Guy", 33, 7),
                    Done();
         },
         bridge::kReportSomethingBad,
         {Arg::Int(2), Arg::Int(5), Arg::String("spam"), Arg::String("http://img/1.png"), Arg::Int(1203),
          Arg::Long(9007199254740993LL), Arg::String("Bad Guy"), Arg::Int(33), Arg::Int(7)},
         ResultKind::Void,
         R::Void()},
        {"SubmitFeedback",
         [] { return S::SubmitFeedback("great game"), Done(); },
         bridge::kSubmitFeedback,
         {Arg::String("great game")},
         ResultKind::Void,
         R::Void()},
        {"GetSDKInfo",
         [] { return R::String(S::GetSDKInfo()); },
         bridge::kGetSDKInfo,
         {Arg::String("")},
         ResultKind::String,
         R::String("sdk 4.2")},
        {"LoadSurvey",
         [] { return S::LoadSurvey(), Done(); },
         bridge::kLoadSurvey,
         {},
         ResultKind::Void,
         R::Void()},
        {"ShowSurvey",
         [] { return S::ShowSurvey(), Done(); },
         bridge::kShowSurvey,
         {},
         ResultKind::Void,
         R::Void()},
        {"IsSurveyLoaded",
         [] { return R::Bool(S::IsSurveyLoaded()); },
         bridge::kIsSurveyLoaded,
         {},
         ResultKind::Bool,
         R::Bool(true)},
        {"EnterUserCenter",
         [] { return S::EnterUserCenter(), Done(); },
         bridge::kEnterUserCenter,
         {},
         ResultKind::Void,
         R::Void()},
        {"EnterCustomerService",
         [] { return S::EnterCustomerService(), Done(); },
         bridge::kEnterCustomerService,
         {},
         ResultKind::Void,
         R::Void()},
        {"ShowPrivacyPolicy",
         [] { return S::ShowPrivacyPolicy(), Done(); },
         bridge::kShowPrivacyPolicy,
         {},
         ResultKind::Void,
         R::Void()},
        {"ShowUserAgreement",
         [] { return S::ShowUserAgreement(), Done(); },
         bridge::kShowUserAgreement,
         {},
         ResultKind::Void,
         R::Void()},
    };
}

using HandleEvent = java::HandleEvent;

std::vector<java::HandleRecord> OneCallHandles() {
    const std::string cls(bridge::kClassName);
    const std::string object = cls + "." + std::string(bridge::kInstanceField);
    return {{HandleEvent::ClassOpened, cls},
            {HandleEvent::ObjectOpened, object},
            {HandleEvent::ObjectReleased, object},
            {HandleEvent::ClassReleased, cls}};
}

class VornikSDKTest : public servicetest::ServiceTest {};

TEST_F(VornikSDKTest, EveryOperationMakesItsOneJavaCall) {
    const auto table = OperationTable();
    ASSERT_EQ(table.size(), 31u);
    for (const auto& row : table) {
        SCOPED_TRACE(row.operation);
        java::Runtime::ClearLog();
        if (!row.method.empty() && row.kind != ResultKind::Void)
            bridge->SetResult(row.method, row.answer);

        EXPECT_EQ(row.call(), row.answer);

        const auto calls = java::Runtime::Calls();
        if (row.method.empty()) {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(java::Runtime::HandleEvents().empty());
        } else {
            ASSERT_EQ(calls.size(), 1u);
            const java::CallRecord expected{std::string(bridge::kClassName),
                                            std::string(bridge::kInstanceField), std::string(row.method),
                                            row.args, row.kind};
            EXPECT_EQ(calls[0], expected);
            EXPECT_EQ(java::Runtime::HandleEvents(), OneCallHandles());
        }
        EXPECT_EQ(java::Runtime::LiveHandles(), 0);
    }
    EXPECT_FALSE(VornikSDK::GetInitSuccess());
    EXPECT_FALSE(VornikSDK::GetInitTimeout());
}

TEST_F(VornikSDKTest, ArraysCrossAsOneArgumentEvenWhenEmpty) {
    VornikSDK::QueryProductList({});
    ASSERT_EQ(CallsOf(bridge::kQueryProductList).size(), 1u);
    EXPECT_EQ(CallsOf(bridge::kQueryProductList)[0].args, java::Args{Arg::StringArray({})});
}

TEST_F(VornikSDKTest, NullAnswersAndDistinctIdPassThrough) {
    bridge->SetResult(bridge::kGetProductInfo, java::Result::String(std::nullopt));
    EXPECT_EQ(VornikSDK::GetProductInfo("none"), std::nullopt);

    sdk::Analytics::SetDistinctId(native_texts::funnel::kAnalyticsInstance, "distinct-9");
    VornikSDK::GetSDKInfo();
    EXPECT_EQ(CallsOf(bridge::kGetSDKInfo).back().args, java::Args{Arg::String("distinct-9")});
}

TEST_F(VornikSDKTest, EachInitOpensFreshHandles) {
    VornikSDK::Init();
    VornikSDK::Init();
    EXPECT_EQ(CallsOf(bridge::kInit).size(), 2u);
    auto twice = OneCallHandles();
    auto second = OneCallHandles();
    twice.insert(twice.end(), second.begin(), second.end());
    EXPECT_EQ(java::Runtime::HandleEvents(), twice);
}

TEST_F(VornikSDKTest, HasInitFollowsOnlyInitSuccess) {
    VornikSDK::SetInitTimeout(true);
    EXPECT_FALSE(VornikSDK::HasInit());
    VornikSDK::SetInitSuccess(true);
    EXPECT_TRUE(VornikSDK::HasInit());
    EXPECT_TRUE(VornikSDK::GetInitTimeout());
}

struct FailureRow {
    const char* name;
    java::FailureKind kind;
    // Breaks the Java side for method.
    std::function<void(java::NativeBridgeFake&, std::string_view method)> inject;
    // Whether the class handle was opened before the failure.
    bool classOpened;
    bool objectOpened;
};

TEST_F(VornikSDKTest, JavaFailuresReachTheCallerAfterEveryHandleIsReleased) {
    using java::FailureKind;
    const std::vector<FailureRow> failures = {
        {"class missing", FailureKind::ClassNotFound,
         [](auto&, auto) { java::Runtime::RemoveClass(bridge::kClassName); }, false, false},
        {"field missing", FailureKind::NoSuchField,
         [](auto&, auto) { java::Runtime::RemoveStaticField(bridge::kClassName, bridge::kInstanceField); },
         true, false},
        {"field null", FailureKind::NullField,
         [](auto&, auto) {
             java::Runtime::SetStaticField(bridge::kClassName, std::string(bridge::kInstanceField), nullptr);
         },
         true, false},
        {"method missing", FailureKind::NoSuchMethod,
         [](auto& fake, auto method) {
             fake.SetFailure(method, java::JavaException(FailureKind::NoSuchMethod, "no method"));
         },
         true, true},
        {"method raised", FailureKind::Raised,
         [](auto& fake, auto method) {
             fake.SetFailure(method, java::JavaException(FailureKind::Raised, "sdk exploded"));
         },
         true, true},
    };
    for (const auto& failure : failures) {
        for (const auto& row : OperationTable()) {
            if (row.method.empty())
                continue;
            SCOPED_TRACE(std::string(failure.name) + " / " + row.operation);
            bridge.reset();
            bridge = std::make_unique<java::NativeBridgeFake>();
            failure.inject(*bridge, row.method);
            java::Runtime::ClearLog();

            try {
                row.call();
                ADD_FAILURE() << "no failure reached the caller";
            } catch (const java::JavaException& e) {
                EXPECT_EQ(e.Kind(), failure.kind);
            }
            EXPECT_EQ(java::Runtime::LiveHandles(), 0);
            const auto events = java::Runtime::HandleEvents();
            const size_t opened = (failure.classOpened ? 1 : 0) + (failure.objectOpened ? 1 : 0);
            EXPECT_EQ(events.size(), 2 * opened);
            if (failure.objectOpened) {
                EXPECT_EQ(events, OneCallHandles());
            }
            EXPECT_FALSE(VornikSDK::GetInitSuccess());
            EXPECT_FALSE(VornikSDK::GetInitTimeout());
        }
    }
}

TEST_F(VornikSDKTest, ScriptsCallTheBridgeAndCatchJavaFailures) {
    lua::Environment environment;
    BindVornikSDK(environment);
    bridge->SetFailure(bridge::kLogin, java::JavaException(java::FailureKind::Raised, "login service down"));
    bridge->SetResult(bridge::kGetProductInfo, java::Result::String(std::nullopt));

    auto error =
        environment.DoString("local SDK = Native.VornikSDK\n"
                             "SDK.QueryProductList({'a', 'b'})\n"
                             "info = SDK.GetProductInfo('a')\n"
                             "SDK.IsRv = true\n"
                             "rv, success = SDK.IsRv, SDK.InitSuccess\n"
                             "ok, message = pcall(SDK.Login)\n"
                             "SDK.ReportSomethingBad(1, 2, 'c', 'u', 3, 9007199254740993, 'n', 4, 5)\n"
                             "made = SDK() ~= nil",
                             "=script");
    ASSERT_FALSE(error) << error->Message();

    EXPECT_EQ(CallsOf(bridge::kQueryProductList).back().args, java::Args{Arg::StringArray({"a", "b"})});
    EXPECT_TRUE(environment.Global().Get("info").IsNil());
    EXPECT_TRUE(VornikSDK::GetIsRv());
    EXPECT_TRUE(environment.Global().Get("rv").AsBool());
    EXPECT_FALSE(environment.Global().Get("success").AsBool());
    EXPECT_FALSE(environment.Global().Get("ok").AsBool());
    EXPECT_NE(environment.Global().Get("message").AsString().find("login service down"), std::string::npos);
    EXPECT_EQ(CallsOf(bridge::kReportSomethingBad).back().args[5], Arg::Long(9007199254740993LL));
    EXPECT_TRUE(environment.Global().Get("made").AsBool());
    EXPECT_EQ(java::Runtime::LiveHandles(), 0);
}

} // namespace
