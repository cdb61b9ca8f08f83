---@meta
-- Generated from the native registrations; do not edit.

---@class Rect
---@field x number Default: 0.
---@field y number Default: 0.
---@field width number Default: 0.
---@field height number Default: 0.
---@field xMin number
---@field xMax number
---@field yMin number
---@field yMax number
---@field min Vector2
---@field max Vector2
---@field center Vector2
---@field size Vector2
---@field position Vector2
---@overload fun(): Rect
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Rect
local Rect = {}
Native.Rect = Rect

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Rect
function Rect.MinMaxRect(arg1, arg2, arg3, arg4) end

---@param arg1 Vector2
---@return boolean
function Rect:Contains(arg1) end

---@param arg1 Rect
---@return boolean
function Rect:Overlaps(arg1) end

