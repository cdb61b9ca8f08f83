---@meta
-- Generated from the native registrations; do not edit.

---@class GGraph : GObject
local GGraph = {}
Native.GGraph = GGraph

