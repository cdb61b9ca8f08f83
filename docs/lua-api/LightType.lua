---@meta
-- Generated from the native registrations; do not edit.

---@class LightType
---@field Spot integer
---@field Directional integer
---@field Point integer
---@field Area integer
local LightType = {}
Native.LightType = LightType

