---@meta
-- Generated from the native registrations; do not edit.

---@class RoutineRunner : Component
local RoutineRunner = {}
Native.RoutineRunner = RoutineRunner

---@param arg1 any
---@param arg2 function
function RoutineRunner:YieldAndCallback(arg1, arg2) end

