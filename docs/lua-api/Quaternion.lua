---@meta
-- Generated from the native registrations; do not edit.

---@class Quaternion
---@field x number Default: 0.
---@field y number Default: 0.
---@field z number Default: 0.
---@field w number Default: 0.
---@overload fun(): Quaternion
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Quaternion
local Quaternion = {}
Native.Quaternion = Quaternion

