---@meta
-- Generated from the native registrations; do not edit.

---@class GPUSkinningWrapMode
---@field Once integer
---@field Loop integer
local GPUSkinningWrapMode = {}
Native.GPUSkinningWrapMode = GPUSkinningWrapMode

