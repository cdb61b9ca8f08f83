---@meta
-- Generated from the native registrations; do not edit.

---@class Time
---@field deltaTime number
---@field time number
---@field frameCount integer
local Time = {}
Native.Time = Time

