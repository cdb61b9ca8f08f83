---@meta
-- Generated from the native registrations; do not edit.

---@class GImage : GObject
---@field color Vector4
local GImage = {}
Native.GImage = GImage

