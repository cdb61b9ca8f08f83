---@meta
-- Generated from the native registrations; do not edit.

---@class Color32
---@field r integer Default: 0.
---@field g integer Default: 0.
---@field b integer Default: 0.
---@field a integer Default: 0.
---@overload fun(): Color32
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4: integer): Color32
local Color32 = {}
Native.Color32 = Color32

