---@meta
-- Generated from the native registrations; do not edit.

---@class LightShadows
---@field None integer
---@field Hard integer
---@field Soft integer
local LightShadows = {}
Native.LightShadows = LightShadows

