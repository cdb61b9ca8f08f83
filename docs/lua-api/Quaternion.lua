---@meta
-- Generated from the native registrations; do not edit.

---@class Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@overload fun(): Quaternion
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Quaternion
local Quaternion = {}
Native.Quaternion = Quaternion

