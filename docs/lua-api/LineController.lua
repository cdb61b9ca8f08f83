---@meta
-- Generated from the native registrations; do not edit.

---@class LineController : Component
local LineController = {}
Native.LineController = LineController

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
function LineController:Init(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 Transform?
---@param arg2 Transform?
function LineController:SetupNodes(arg1, arg2) end

