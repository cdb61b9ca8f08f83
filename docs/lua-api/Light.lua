---@meta
-- Generated from the native registrations; do not edit.

---@class Light : Component
---@field type integer
---@field shadows integer
---@field cullingMask integer
local Light = {}
Native.Light = Light

