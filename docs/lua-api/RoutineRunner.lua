---@meta
-- Generated from the native registrations; do not edit.

---@class RoutineRunner : Component
local RoutineRunner = {}
Native.RoutineRunner = RoutineRunner

---@param arg1 RoutineRunner
---@param arg2 any
---@param arg3 function
function RoutineRunner:YieldAndCallback(arg1, arg2, arg3) end

