---@meta
-- Generated from the native registrations; do not edit.

---@class AnimationCurve
---@field length integer
---@overload fun(): AnimationCurve
local AnimationCurve = {}
Native.AnimationCurve = AnimationCurve

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return AnimationCurve
function AnimationCurve.Linear(arg1, arg2, arg3, arg4) end

---@param arg1 Keyframe
---@return integer
function AnimationCurve:AddKey(arg1) end

---@param arg1 number
---@return number
function AnimationCurve:Evaluate(arg1) end

