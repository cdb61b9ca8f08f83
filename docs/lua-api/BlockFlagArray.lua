---@meta
-- Generated from the native registrations; do not edit.

---@class BlockFlagArray
---@field Width integer
local BlockFlagArray = {}
Native.BlockFlagArray = BlockFlagArray

---@param arg1 integer
---@param arg2 integer
---@return boolean
function BlockFlagArray:Get(arg1, arg2) end

