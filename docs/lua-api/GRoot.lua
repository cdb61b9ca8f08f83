---@meta
-- Generated from the native registrations; do not edit.

---@class GRoot : GComponent
---@field Instance GRoot?
local GRoot = {}
Native.GRoot = GRoot

