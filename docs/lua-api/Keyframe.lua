---@meta
-- Generated from the native registrations; do not edit.

---@class Keyframe
---@field time number Default: 0.
---@field value number Default: 0.
---@field inTangent number Default: 0.
---@field outTangent number Default: 0.
---@overload fun(): Keyframe
local Keyframe = {}
Native.Keyframe = Keyframe

