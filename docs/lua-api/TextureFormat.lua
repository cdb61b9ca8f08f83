---@meta
-- Generated from the native registrations; do not edit.

---@class TextureFormat
---@field Alpha8 integer
---@field R8 integer
---@field RG16 integer
---@field RGB24 integer
---@field RGBA32 integer
---@field ARGB32 integer
---@field RGBAHalf integer
---@field RGBAFloat integer
local TextureFormat = {}
Native.TextureFormat = TextureFormat

