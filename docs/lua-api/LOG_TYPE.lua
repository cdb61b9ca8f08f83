---@meta
-- Generated from the native registrations; do not edit.

---@class LOG_TYPE
---@field LOG integer
---@field LOG_ERR integer
local LOG_TYPE = {}
Native.LOG_TYPE = LOG_TYPE

