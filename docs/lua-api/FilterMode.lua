---@meta
-- Generated from the native registrations; do not edit.

---@class FilterMode
---@field Point integer
---@field Bilinear integer
---@field Trilinear integer
local FilterMode = {}
Native.FilterMode = FilterMode

