---@meta
-- Generated from the native registrations; do not edit.

---@class GPUSKinningCullingMode
---@field AlwaysAnimate integer
---@field CullUpdateTransforms integer
---@field CullCompletely integer
local GPUSKinningCullingMode = {}
Native.GPUSKinningCullingMode = GPUSKinningCullingMode

