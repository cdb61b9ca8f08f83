---@meta
-- Generated from the native registrations; do not edit.

---@class RenderTextureFormat
---@field Default integer
---@field ARGB32 integer
---@field ARGBHalf integer
---@field ARGBFloat integer
---@field RGB111110Float integer
---@field R8 integer
---@field DefaultHDR integer
local RenderTextureFormat = {}
Native.RenderTextureFormat = RenderTextureFormat

