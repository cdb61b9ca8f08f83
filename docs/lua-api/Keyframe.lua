---@meta
-- Generated from the native registrations; do not edit.

---@class Keyframe
---@field time number
---@field value number
---@field inTangent number
---@field outTangent number
---@overload fun(): Keyframe
local Keyframe = {}
Native.Keyframe = Keyframe

