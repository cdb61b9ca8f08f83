---@meta
-- Generated from the native registrations; do not edit.

---@class CallbackObject
---@field Count integer
---@field Type Type?
local CallbackObject = {}
Native.CallbackObject = CallbackObject

