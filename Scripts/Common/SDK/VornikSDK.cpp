/*
 * Forwards SDK operations to the Java side through NativeBridgeCall, where the Void, Int, Bool or
 * String variant decides what comes back. A method name constant picks the target and the Arg list
 * carries the parameters by position, so a reordered list would hand Java the wrong values.
 * Nothing here stores a result or touches the three flags in the header. A Void call therefore
 * returns with no outcome, and a caller that needs one has to wait for the receiver. GetSDKInfo is
 * the one method that first asks another service for its argument.
 */
#include "Scripts/Common/SDK/VornikSDK.h"

#include "Platform/Java/NativeBridgeNames.h"
#include "Scripts/Common/SDK/AnalyticsSDK.h"
#include "Scripts/Common/SDK/NativeBridgeCall.h"

namespace bridge = java::bridge;
using java::Arg;

// Returning normally means only that the Java call was made: HasInit() still reads the old flag
// until the start is reported. An exception passes through to the caller, and SdkInitRetryRoutine
// relies on that to set the timeout flag.
void VornikSDK::Init() {
    NativeBridgeCall::Void(bridge::kInit);
}

void VornikSDK::Login() {
    NativeBridgeCall::Void(bridge::kLogin);
}

void VornikSDK::Logout() {
    NativeBridgeCall::Void(bridge::kLogout);
}

void VornikSDK::Pay(const std::string& id, const std::string& name, const std::string& orderNo,
                    const std::string& sign) {
    // The four strings go out unchecked and in this order; since all have the same type, the
    // compiler can't notice two of them being swapped.
    NativeBridgeCall::Void(bridge::kPay,
                           {Arg::String(id), Arg::String(name), Arg::String(orderNo), Arg::String(sign)});
}

void VornikSDK::QueryProductList(const std::vector<std::string>& ids) {
    // The whole list is one array argument, so three ids still make one Java call and an empty
    // list is passed on as an empty array.
    NativeBridgeCall::Void(bridge::kQueryProductList, {Arg::StringArray(ids)});
}

// Unlike QueryProductList, this hands the answer straight back as the call's return value.
java::JString VornikSDK::GetProductInfo(const std::string& id) {
    return NativeBridgeCall::String(bridge::kGetProductInfo, {Arg::String(id)});
}

void VornikSDK::BindAccount(int32_t bindType) {
    NativeBridgeCall::Void(bridge::kBindAccount, {Arg::Int(bindType)});
}

int32_t VornikSDK::GetBindInfoBits() {
    return NativeBridgeCall::Int(bridge::kGetBindInfoBits);
}

bool VornikSDK::GetBindStatus() {
    return NativeBridgeCall::Bool(bridge::kGetBindStatus);
}

void VornikSDK::QueryBindInfo() {
    NativeBridgeCall::Void(bridge::kQueryBindInfo);
}

void VornikSDK::SetRoleInfo(const std::string& id, const std::string& name, int32_t level, int32_t vipLevel,
                            int32_t svrId, const std::string& svrName) {
    // Level, VIP level and server id are adjacent integers, so their order needs the same care as
    // the strings.
    NativeBridgeCall::Void(bridge::kSetRoleInfo, {Arg::String(id), Arg::String(name), Arg::Int(level),
                                                  Arg::Int(vipLevel), Arg::Int(svrId), Arg::String(svrName)});
}

void VornikSDK::SubmitRoleInfo(int32_t evtType) {
    NativeBridgeCall::Void(bridge::kSubmitRoleInfo, {Arg::Int(evtType)});
}

void VornikSDK::SubmitFirebaseEvent(const std::string& evtName, const std::string& jsonStr) {
    // The JSON text is forwarded as a plain string; it isn't parsed or checked on this side.
    NativeBridgeCall::Void(bridge::kSubmitFirebaseEvent, {Arg::String(evtName), Arg::String(jsonStr)});
}

void VornikSDK::SubmitAppsFlyerEvent(const std::string& evtName, const std::string& jsonStr) {
    NativeBridgeCall::Void(bridge::kSubmitAppsFlyerEvent, {Arg::String(evtName), Arg::String(jsonStr)});
}

void VornikSDK::SubmitFacebookEvent(const std::string& evtName, const std::string& jsonStr) {
    NativeBridgeCall::Void(bridge::kSubmitFacebookEvent, {Arg::String(evtName), Arg::String(jsonStr)});
}

void VornikSDK::SubmitEventAtAll(const std::string& evtName, const std::string& jsonStr) {
    NativeBridgeCall::Void(bridge::kSubmitEventAtAll, {Arg::String(evtName), Arg::String(jsonStr)});
}

void VornikSDK::CheckPoint(int32_t checkPoint, const std::string& desc, int32_t isFirst) {
    // isFirst travels as an integer, not as a Java boolean, so the Arg kind has to stay Int.
    NativeBridgeCall::Void(bridge::kCheckPoint, {Arg::Int(checkPoint), Arg::String(desc), Arg::Int(isFirst)});
}

void VornikSDK::LogMessage(const std::string& msg) {
    NativeBridgeCall::Void(bridge::kLogMessage, {Arg::String(msg)});
}

void VornikSDK::LogParam(const std::string& key, const std::string& value) {
    NativeBridgeCall::Void(bridge::kLogParam, {Arg::String(key), Arg::String(value)});
}

void VornikSDK::LogException(const std::string& title, const std::string& desc, int32_t logType) {
    NativeBridgeCall::Void(bridge::kLogException, {Arg::String(title), Arg::String(desc), Arg::Int(logType)});
}

void VornikSDK::ReportSomethingBad(int32_t type, int32_t reason, const std::string& content,
                                   const std::string& imgUrl, int32_t svrId, int64_t id,
                                   const std::string& name, int32_t lv, int32_t vipLv) {
    // The id is 64 bits wide and goes as a Java long; the other numbers are Java ints. Arg::Int
    // here would cut off ids above 2147483647.
    NativeBridgeCall::Void(bridge::kReportSomethingBad,
                           {Arg::Int(type), Arg::Int(reason), Arg::String(content), Arg::String(imgUrl),
                            Arg::Int(svrId), Arg::Long(id), Arg::String(name), Arg::Int(lv),
                            Arg::Int(vipLv)});
}

void VornikSDK::SubmitFeedback(const std::string& feedback) {
    NativeBridgeCall::Void(bridge::kSubmitFeedback, {Arg::String(feedback)});
}

java::JString VornikSDK::GetSDKInfo() {
    // The distinct id is fetched before the bridge call starts, so a failure there means Java is
    // never called.
    return NativeBridgeCall::String(bridge::kGetSDKInfo, {Arg::String(AnalyticsSDK::GetDistinctId())});
}

void VornikSDK::LoadSurvey() {
    NativeBridgeCall::Void(bridge::kLoadSurvey);
}

void VornikSDK::ShowSurvey() {
    NativeBridgeCall::Void(bridge::kShowSurvey);
}

bool VornikSDK::IsSurveyLoaded() {
    return NativeBridgeCall::Bool(bridge::kIsSurveyLoaded);
}

void VornikSDK::EnterUserCenter() {
    NativeBridgeCall::Void(bridge::kEnterUserCenter);
}

void VornikSDK::EnterCustomerService() {
    NativeBridgeCall::Void(bridge::kEnterCustomerService);
}

void VornikSDK::ShowPrivacyPolicy() {
    NativeBridgeCall::Void(bridge::kShowPrivacyPolicy);
}

void VornikSDK::ShowUserAgreement() {
    NativeBridgeCall::Void(bridge::kShowUserAgreement);
}
