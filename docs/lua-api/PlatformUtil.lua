---@meta
-- Generated from the native registrations; do not edit.

---@class PlatformUtil
---@overload fun(): PlatformUtil
local PlatformUtil = {}
Native.PlatformUtil = PlatformUtil

---@return string
function PlatformUtil.GetDeviceId() end

---@return string
function PlatformUtil.GetCountryCode() end

---@return integer
function PlatformUtil.GetSystemLanguage() end

---@return string
function PlatformUtil.GetSystemLanguageName() end

---@param arg1 integer
---@return boolean
function PlatformUtil.HasEnoughSpace(arg1) end

---@param arg1 string
---@return boolean
function PlatformUtil.HasPermission(arg1) end

---@param arg1 string
function PlatformUtil.RequestPermission(arg1) end

function PlatformUtil.OpenNotificationSettings() end

function PlatformUtil.StoreReview() end

function PlatformUtil.CheckiOSNotification() end

---@return boolean
function PlatformUtil.IsHighFPSSupported() end

