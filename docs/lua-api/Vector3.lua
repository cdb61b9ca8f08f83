---@meta
-- Generated from the native registrations; do not edit.

---@class Vector3
---@field x number
---@field y number
---@field z number
---@overload fun(): Vector3
---@overload fun(arg1: number, arg2: number, arg3: number): Vector3
local Vector3 = {}
Native.Vector3 = Vector3

---@param arg1 Vector3
---@return number
---@return number
---@return number
function Vector3:Get(arg1) end

