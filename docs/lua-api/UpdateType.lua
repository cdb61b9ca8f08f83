---@meta
-- Generated from the native registrations; do not edit.

---@class UpdateType
---@field Time integer
---@field Speed integer
local UpdateType = {}
Native.UpdateType = UpdateType

