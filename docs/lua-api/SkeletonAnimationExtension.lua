---@meta
-- Generated from the native registrations; do not edit.

---@class SkeletonAnimationExtension
local SkeletonAnimationExtension = {}
Native.SkeletonAnimationExtension = SkeletonAnimationExtension

---@param arg1 SkeletonAnimation?
---@param arg2 string
---@return number
function SkeletonAnimationExtension.GetAnimTime(arg1, arg2) end

---@param arg1 SkeletonAnimation
---@param arg2 number
function SkeletonAnimationExtension.RandomPlayTime(arg1, arg2) end

