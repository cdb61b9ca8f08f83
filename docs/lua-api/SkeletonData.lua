---@meta
-- Generated from the native registrations; do not edit.

---@class SkeletonData : EngineObject
local SkeletonData = {}
Native.SkeletonData = SkeletonData

---@param arg1 string
---@return number
function SkeletonData:GetAnimationDuration(arg1) end

