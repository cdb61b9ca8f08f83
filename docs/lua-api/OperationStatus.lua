---@meta
-- Generated from the native registrations; do not edit.

---@class OperationStatus
---@field None integer
---@field Processing integer
---@field Succeed integer
---@field Failed integer
local OperationStatus = {}
Native.OperationStatus = OperationStatus

