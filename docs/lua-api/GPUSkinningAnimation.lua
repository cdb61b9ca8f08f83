---@meta
-- Generated from the native registrations; do not edit.

---@class GPUSkinningAnimation : EngineObject
---@field guid string
local GPUSkinningAnimation = {}
Native.GPUSkinningAnimation = GPUSkinningAnimation

