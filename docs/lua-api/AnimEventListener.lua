---@meta
-- Generated from the native registrations; do not edit.

---@class AnimEventListener : Component
---@field AnimEvent fun(arg: string)
---@field AnimEventP2 fun(arg: string, arg: string)
local AnimEventListener = {}
Native.AnimEventListener = AnimEventListener

---@param arg1 string
function AnimEventListener:OnEvent(arg1) end

---@param arg1 string
---@param arg2 string
function AnimEventListener:OnEventP2(arg1, arg2) end

