---@meta
-- Generated from the native registrations; do not edit.

---@class ListObject
---@field Type Type?
---@field Count integer
local ListObject = {}
Native.ListObject = ListObject

---@param arg1 any
function ListObject:Add(arg1) end

--- The item at a 0-based index.
---@param index integer
---@return any
function ListObject:Get(index) end

--- Replaces the item at a 0-based index.
---@param index integer
---@param item any
function ListObject:Set(index, item) end

--- Inserts before a 0-based index (Count appends).
---@param index integer
---@param item any
function ListObject:Insert(index, item) end

---@param arg1 integer
function ListObject:RemoveAt(arg1) end

---@param arg1 any
---@return boolean
function ListObject:Contains(arg1) end

function ListObject:Clear() end

