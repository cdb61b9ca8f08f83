---@meta
-- Generated from the native registrations; do not edit.

---@class GPUSkinningClip
---@field name string
---@field length number
---@field fps integer
---@field wrapMode integer
---@field pixelSegmentation integer
---@field rootMotionEnabled boolean
---@field individualDifferenceEnabled boolean
local GPUSkinningClip = {}
Native.GPUSkinningClip = GPUSkinningClip

