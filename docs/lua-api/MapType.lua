---@meta
-- Generated from the native registrations; do not edit.

---@class MapType
---@field Wild integer
---@field Mine integer
---@field Arsenal integer
local MapType = {}
Native.MapType = MapType

