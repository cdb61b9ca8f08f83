---@meta
-- Generated from the native registrations; do not edit.

---@class BlockLayer
---@field columns integer
local BlockLayer = {}
Native.BlockLayer = BlockLayer

