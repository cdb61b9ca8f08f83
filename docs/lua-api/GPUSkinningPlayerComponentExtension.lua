---@meta
-- Generated from the native registrations; do not edit.

---@class GPUSkinningPlayerComponentExtension
local GPUSkinningPlayerComponentExtension = {}
Native.GPUSkinningPlayerComponentExtension = GPUSkinningPlayerComponentExtension

---@param arg1 GPUSkinningPlayerComponent?
---@param arg2 string
---@return number
function GPUSkinningPlayerComponentExtension.GetAnimTime(arg1, arg2) end

