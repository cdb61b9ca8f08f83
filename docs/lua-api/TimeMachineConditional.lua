---@meta
-- Generated from the native registrations; do not edit.

---@class TimeMachineConditional : Component
---@field AntiRiotLeave boolean
local TimeMachineConditional = {}
Native.TimeMachineConditional = TimeMachineConditional

