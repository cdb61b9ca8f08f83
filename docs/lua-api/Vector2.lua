---@meta
-- Generated from the native registrations; do not edit.

---@class Vector2
---@field x number
---@field y number
---@overload fun(): Vector2
---@overload fun(arg1: number, arg2: number): Vector2
local Vector2 = {}
Native.Vector2 = Vector2

---@param arg1 Vector2
---@return number
---@return number
function Vector2:Get(arg1) end

