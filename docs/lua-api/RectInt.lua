---@meta
-- Generated from the native registrations; do not edit.

---@class RectInt
---@field x integer
---@field y integer
---@field width integer
---@field height integer
---@overload fun(): RectInt
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4: integer): RectInt
local RectInt = {}
Native.RectInt = RectInt

