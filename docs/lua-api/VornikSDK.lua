---@meta
-- Generated from the native registrations; do not edit.

---@class VornikSDK
---@field InitSuccess boolean
---@field InitTimeout boolean
---@field IsRv boolean
---@overload fun(): VornikSDK
local VornikSDK = {}
Native.VornikSDK = VornikSDK

function VornikSDK.Init() end

---@return boolean
function VornikSDK.HasInit() end

function VornikSDK.Login() end

function VornikSDK.Logout() end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
function VornikSDK.Pay(arg1, arg2, arg3, arg4) end

---@param arg1 string[]
function VornikSDK.QueryProductList(arg1) end

---@param arg1 string
---@return string?
function VornikSDK.GetProductInfo(arg1) end

---@param arg1 integer
function VornikSDK.BindAccount(arg1) end

---@return integer
function VornikSDK.GetBindInfoBits() end

---@return boolean
function VornikSDK.GetBindStatus() end

function VornikSDK.QueryBindInfo() end

---@param arg1 string
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
---@param arg5 integer
---@param arg6 string
function VornikSDK.SetRoleInfo(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 integer
function VornikSDK.SubmitRoleInfo(arg1) end

---@param arg1 string
---@param arg2 string
function VornikSDK.SubmitFirebaseEvent(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function VornikSDK.SubmitAppsFlyerEvent(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function VornikSDK.SubmitFacebookEvent(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function VornikSDK.SubmitEventAtAll(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@param arg3 integer
function VornikSDK.CheckPoint(arg1, arg2, arg3) end

---@param arg1 string
function VornikSDK.LogMessage(arg1) end

---@param arg1 string
---@param arg2 string
function VornikSDK.LogParam(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 integer
function VornikSDK.LogException(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 string
---@param arg4 string
---@param arg5 integer
---@param arg6 integer
---@param arg7 string
---@param arg8 integer
---@param arg9 integer
function VornikSDK.ReportSomethingBad(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9) end

---@param arg1 string
function VornikSDK.SubmitFeedback(arg1) end

---@return string?
function VornikSDK.GetSDKInfo() end

function VornikSDK.LoadSurvey() end

function VornikSDK.ShowSurvey() end

---@return boolean
function VornikSDK.IsSurveyLoaded() end

function VornikSDK.EnterUserCenter() end

function VornikSDK.EnterCustomerService() end

function VornikSDK.ShowPrivacyPolicy() end

function VornikSDK.ShowUserAgreement() end

