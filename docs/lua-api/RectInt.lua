---@meta
-- Generated from the native registrations; do not edit.

---@class RectInt
---@field x integer Default: 0.
---@field y integer Default: 0.
---@field width integer Default: 0.
---@field height integer Default: 0.
---@overload fun(): RectInt
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4: integer): RectInt
local RectInt = {}
Native.RectInt = RectInt

