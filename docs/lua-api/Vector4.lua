---@meta
-- Generated from the native registrations; do not edit.

---@class Vector4
---@field x number Default: 0.
---@field y number Default: 0.
---@field z number Default: 0.
---@field w number Default: 0.
---@field r number Default: 0.
---@field g number Default: 0.
---@field b number Default: 0.
---@field a number Default: 0.
---@overload fun(): Vector4
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Vector4
local Vector4 = {}
Native.Vector4 = Vector4

---@return number
---@return number
---@return number
---@return number
function Vector4:Get() end

