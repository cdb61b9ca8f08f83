---@meta
-- Generated from the native registrations; do not edit.

---@class PinchGesture : Gesture
---@field scale number
---@field delta number
---@field started boolean
---@overload fun(arg1: GObject?): PinchGesture
local PinchGesture = {}
Native.PinchGesture = PinchGesture

