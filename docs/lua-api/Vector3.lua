---@meta
-- Generated from the native registrations; do not edit.

---@class Vector3
---@field x number Default: 0.
---@field y number Default: 0.
---@field z number Default: 0.
---@overload fun(): Vector3
---@overload fun(arg1: number, arg2: number, arg3: number): Vector3
local Vector3 = {}
Native.Vector3 = Vector3

---@return number
---@return number
---@return number
function Vector3:Get() end

