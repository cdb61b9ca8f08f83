---@meta
-- Generated from the native registrations; do not edit.

---@class TextureWrapMode
---@field Repeat integer
---@field Clamp integer
---@field Mirror integer
---@field MirrorOnce integer
local TextureWrapMode = {}
Native.TextureWrapMode = TextureWrapMode

