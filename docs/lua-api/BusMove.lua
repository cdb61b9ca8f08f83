---@meta
-- Generated from the native registrations; do not edit.

---@class BusMove : Component
---@field speed number
local BusMove = {}
Native.BusMove = BusMove

---@param arg1 number
function BusMove:SetSpeed(arg1) end

