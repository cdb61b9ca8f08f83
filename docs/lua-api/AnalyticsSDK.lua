---@meta
-- Generated from the native registrations; do not edit.

---@class AnalyticsSDK
local AnalyticsSDK = {}
Native.AnalyticsSDK = AnalyticsSDK

function AnalyticsSDK.InitCheckPoints() end

---@param arg1 integer
function AnalyticsSDK.CheckPoint(arg1) end

---@param arg1 string
function AnalyticsSDK.Init(arg1) end

---@param arg1 string
function AnalyticsSDK.Login(arg1) end

function AnalyticsSDK.Logout() end

---@param arg1 string
---@param arg2 table
function AnalyticsSDK.Track(arg1, arg2) end

---@param arg1 table
function AnalyticsSDK.SetSuperProperties(arg1) end

---@param arg1 table
function AnalyticsSDK.SetUserProperties(arg1) end

---@return string
function AnalyticsSDK.GetDistinctId() end

