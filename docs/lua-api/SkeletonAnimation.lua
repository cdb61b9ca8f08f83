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

---@param arg1 string
---@return number
function SkeletonAnimation:GetAnimTime(arg1) end

---@param arg1 number
function SkeletonAnimation:RandomPlayTime(arg1) end

