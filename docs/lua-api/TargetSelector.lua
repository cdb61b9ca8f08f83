---@meta
-- Generated from the native registrations; do not edit.

---@class TargetSelector : Component
---@field TargetLayer integer
---@field OnSelect function?
---@field OnPosSelect function?
local TargetSelector = {}
Native.TargetSelector = TargetSelector

---@param arg1 Vector2
---@return Vector3
function TargetSelector:ScreenPosToWorldPos(arg1) end

