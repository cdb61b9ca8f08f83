---@meta
-- Generated from the native registrations; do not edit.

---@class BlockLayers
---@field Count integer
local BlockLayers = {}
Native.BlockLayers = BlockLayers

---@param arg1 integer
---@return BlockLayer?
function BlockLayers:Get(arg1) end

