---@meta
-- Generated from the native registrations; do not edit.

---@class LoggerHelper
---@field Instance LoggerHelper?
local LoggerHelper = {}
Native.LoggerHelper = LoggerHelper

--- Queues a line for the platform log; written in call order one frame later (and at exit).
---@param type integer
---@param msg string
function LoggerHelper:LogToMainThread(type, msg) end

