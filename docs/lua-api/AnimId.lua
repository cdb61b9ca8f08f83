---@meta
-- Generated from the native registrations; do not edit.

---@class AnimId
---@field Idle integer
---@field Walk integer
---@field Run integer
local AnimId = {}
Native.AnimId = AnimId

