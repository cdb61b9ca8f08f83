---@meta
-- Generated from the native registrations; do not edit.

---@class SwipeGesture : Gesture
---@field startPoint Vector2
---@field lastPoint Vector2
---@field delta Vector2
---@field velocity Vector2
---@field position Vector2
---@field lastMoveTime number
---@field started boolean
---@field touchBegan boolean
---@field snapping boolean
---@overload fun(arg1: GObject?): SwipeGesture
local SwipeGesture = {}
Native.SwipeGesture = SwipeGesture

