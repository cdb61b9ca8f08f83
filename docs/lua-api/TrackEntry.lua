---@meta
-- Generated from the native registrations; do not edit.

---@class TrackEntry : EngineObject
---@field TrackIndex integer
---@field AnimationName string
---@field Duration number
---@field TrackTime number
---@field Delay number
---@field Loop boolean
local TrackEntry = {}
Native.TrackEntry = TrackEntry

