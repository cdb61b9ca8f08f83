---@meta
-- Generated from the native registrations; do not edit.

---@class Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@field r number
---@field g number
---@field b number
---@field a number
---@overload fun(): Vector4
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Vector4
local Vector4 = {}
Native.Vector4 = Vector4

---@param arg1 Vector4
---@return number
---@return number
---@return number
---@return number
function Vector4:Get(arg1) end

