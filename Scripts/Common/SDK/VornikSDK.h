#pragma once

#include "Platform/Java/Value.h"

#include <cstdint>
#include <string>
#include <vector>

// The static bridge to the publisher's native SDK: each operation is one synchronous call of
// the NativeBridge object's method of the same role. Outcomes arrive later through
// NativeCallbackReceiver. Java failures reach the caller once the Java handles are released;
// the flags are never changed by a failed call. Main thread only.
class VornikSDK {
public:
    VornikSDK() = default;

    // Set by the receiver when the SDK reports its start; read by the launcher's start gate.
    static bool GetInitSuccess() { return initSuccess; }
    static void SetInitSuccess(bool value) { initSuccess = value; }
    static bool GetInitTimeout() { return initTimeout; }
    static void SetInitTimeout(bool value) { initTimeout = value; }
    // Owned by the scripts.
    static bool GetIsRv() { return isRv; }
    static void SetIsRv(bool value) { isRv = value; }

    static void Init();
    static bool HasInit() { return initSuccess; }
    static void Login();
    static void Logout();
    static void Pay(const std::string& id, const std::string& name, const std::string& orderNo,
                    const std::string& sign);
    static void QueryProductList(const std::vector<std::string>& ids);
    static java::JString GetProductInfo(const std::string& id);
    static void BindAccount(int32_t bindType);
    static int32_t GetBindInfoBits();
    static bool GetBindStatus();
    static void QueryBindInfo();
    static void SetRoleInfo(const std::string& id, const std::string& name, int32_t level, int32_t vipLevel,
                            int32_t svrId, const std::string& svrName);
    static void SubmitRoleInfo(int32_t evtType);
    static void SubmitFirebaseEvent(const std::string& evtName, const std::string& jsonStr);
    static void SubmitAppsFlyerEvent(const std::string& evtName, const std::string& jsonStr);
    static void SubmitFacebookEvent(const std::string& evtName, const std::string& jsonStr);
    static void SubmitEventAtAll(const std::string& evtName, const std::string& jsonStr);
    static void CheckPoint(int32_t checkPoint, const std::string& desc, int32_t isFirst);
    static void LogMessage(const std::string& msg);
    static void LogParam(const std::string& key, const std::string& value);
    // logType: 0 error, 1 assert, 2 warning, 3 info, 4 exception.
    static void LogException(const std::string& title, const std::string& desc, int32_t logType);
    static void ReportSomethingBad(int32_t type, int32_t reason, const std::string& content,
                                   const std::string& imgUrl, int32_t svrId, int64_t id,
                                   const std::string& name, int32_t lv, int32_t vipLv);
    static void SubmitFeedback(const std::string& feedback);
    // Passes the analytics distinct id (empty when there is none).
    static java::JString GetSDKInfo();
    static void LoadSurvey();
    static void ShowSurvey();
    static bool IsSurveyLoaded();
    static void EnterUserCenter();
    static void EnterCustomerService();
    static void ShowPrivacyPolicy();
    static void ShowUserAgreement();

private:
    static inline bool initSuccess = false;
    static inline bool initTimeout = false;
    static inline bool isRv = false;
};
