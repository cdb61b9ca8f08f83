---@meta
-- Generated from the native registrations; do not edit.

---@class UITweenExtension
local UITweenExtension = {}
Native.UITweenExtension = UITweenExtension

---@param arg1 Tween?
---@param arg2 function
---@return Tween?
function UITweenExtension.OnUpdate1(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@return Tween?
function UITweenExtension.ToByV3(arg1, arg2, arg3) end

