---@meta
-- Generated from the native registrations; do not edit.

---@class RuntimeAnimatorController
---@field name string
local RuntimeAnimatorController = {}
Native.RuntimeAnimatorController = RuntimeAnimatorController

---@param arg1 string
---@return number
function RuntimeAnimatorController:GetClipLength(arg1) end

