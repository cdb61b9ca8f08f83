---@meta
-- Generated from the native registrations; do not edit.

---@class SimDoor : Component
---@field IsOpen boolean
---@field IgnoreForceOpen boolean
local SimDoor = {}
Native.SimDoor = SimDoor

---@param bound Bounds
---@return boolean
function SimDoor:CheckTrigger(bound) end

---@param isForceOpen boolean
function SimDoor:ForceOpen(isForceOpen) end

