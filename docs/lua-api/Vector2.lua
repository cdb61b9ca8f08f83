---@meta
-- Generated from the native registrations; do not edit.

---@class Vector2
---@field x number Default: 0.
---@field y number Default: 0.
---@overload fun(): Vector2
---@overload fun(arg1: number, arg2: number): Vector2
local Vector2 = {}
Native.Vector2 = Vector2

---@return number
---@return number
function Vector2:Get() end

