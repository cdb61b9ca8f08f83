/*
 * Publishes the VornikSDK bridge to Lua as one class whose members are static, so script calls go
 * directly to the C++ functions with no wrapper between them. The quoted names are what scripts
 * use: renaming a C++ method leaves scripts working as long as its string stays the same. The
 * three flags become readable and writable properties over the same static storage that C++ reads,
 * so a script's assignment is seen by C++ at once.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/SDK/SDKLua.h"
#include "Scripts/Common/SDK/VornikSDK.h"

void BindVornikSDK(lua::Environment& environment) {
    using S = VornikSDK;
    // HasInit and InitSuccess read the same flag, so setting InitSuccess to true from a script
    // also makes HasInit return true. Members are registered by plain address, which works because
    // none of them is overloaded; an overload would make the address ambiguous and need a cast.
    lua::Class<S>(environment.State(), "VornikSDK")
        .Constructor<>()
        .StaticProperty("InitSuccess", &S::GetInitSuccess, &S::SetInitSuccess)
        .StaticProperty("InitTimeout", &S::GetInitTimeout, &S::SetInitTimeout)
        .StaticProperty("IsRv", &S::GetIsRv, &S::SetIsRv)
        .Static("Init", &S::Init)
        .Static("HasInit", &S::HasInit)
        .Static("Login", &S::Login)
        .Static("Logout", &S::Logout)
        .Static("Pay", &S::Pay)
        .Static("QueryProductList", &S::QueryProductList)
        .Static("GetProductInfo", &S::GetProductInfo)
        .Static("BindAccount", &S::BindAccount)
        .Static("GetBindInfoBits", &S::GetBindInfoBits)
        .Static("GetBindStatus", &S::GetBindStatus)
        .Static("QueryBindInfo", &S::QueryBindInfo)
        .Static("SetRoleInfo", &S::SetRoleInfo)
        .Static("SubmitRoleInfo", &S::SubmitRoleInfo)
        .Static("SubmitFirebaseEvent", &S::SubmitFirebaseEvent)
        .Static("SubmitAppsFlyerEvent", &S::SubmitAppsFlyerEvent)
        .Static("SubmitFacebookEvent", &S::SubmitFacebookEvent)
        .Static("SubmitEventAtAll", &S::SubmitEventAtAll)
        .Static("CheckPoint", &S::CheckPoint)
        .Static("LogMessage", &S::LogMessage)
        .Static("LogParam", &S::LogParam)
        .Static("LogException", &S::LogException)
        .Static("ReportSomethingBad", &S::ReportSomethingBad)
        .Static("SubmitFeedback", &S::SubmitFeedback)
        .Static("GetSDKInfo", &S::GetSDKInfo)
        .Static("LoadSurvey", &S::LoadSurvey)
        .Static("ShowSurvey", &S::ShowSurvey)
        .Static("IsSurveyLoaded", &S::IsSurveyLoaded)
        .Static("EnterUserCenter", &S::EnterUserCenter)
        .Static("EnterCustomerService", &S::EnterCustomerService)
        .Static("ShowPrivacyPolicy", &S::ShowPrivacyPolicy)
        .Static("ShowUserAgreement", &S::ShowUserAgreement);
}
