---@meta
-- Generated from the native registrations; do not edit.

---@class LoggerHelper
---@field Instance LoggerHelper?
local LoggerHelper = {}
Native.LoggerHelper = LoggerHelper

---@param arg1 integer
---@param arg2 string
function LoggerHelper:LogToMainThread(arg1, arg2) end

