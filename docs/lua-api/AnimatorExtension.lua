---@meta
-- Generated from the native registrations; do not edit.

---@class AnimatorExtension
local AnimatorExtension = {}
Native.AnimatorExtension = AnimatorExtension

---@param arg1 Animator?
---@param arg2 string
---@return number
function AnimatorExtension.GetAnimTime(arg1, arg2) end

