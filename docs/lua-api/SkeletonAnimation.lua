---@meta
-- Generated from the native registrations; do not edit.

---@class SkeletonAnimation : Component
---@field skeletonData SkeletonData?
---@field AnimationState AnimationState?
---@field AnimationName string
---@field loop boolean
---@field timeScale number
local SkeletonAnimation = {}
Native.SkeletonAnimation = SkeletonAnimation

---@param arg1 SkeletonAnimation?
---@param arg2 string
---@return number
function SkeletonAnimation:GetAnimTime(arg1, arg2) end

---@param arg1 SkeletonAnimation
---@param arg2 number
function SkeletonAnimation:RandomPlayTime(arg1, arg2) end

