---@meta
-- Generated from the native registrations; do not edit.

---@class ArrayObject
---@field Type Type?
---@field Length integer
local ArrayObject = {}
Native.ArrayObject = ArrayObject

--- The item at a 0-based index.
---@param index integer
---@return any
function ArrayObject:Get(index) end

--- Replaces the item at a 0-based index.
---@param index integer
---@param item any
function ArrayObject:Set(index, item) end

