---@meta
-- Generated from the native registrations; do not edit.

---@class BattleTroop : Component
---@field OverlapMask integer
---@field IsDraggable boolean
---@field IsLock boolean
local BattleTroop = {}
Native.BattleTroop = BattleTroop

---@param arg1 Vector3
function BattleTroop:SetHintPosition(arg1) end

function BattleTroop:ResetHintPosition() end

function BattleTroop:CheckOverlap() end

---@return Transform?
function BattleTroop:GetTargetTransform() end

---@param arg1 boolean
function BattleTroop:SetLock(arg1) end

---@param arg1 boolean
function BattleTroop:ShowSlotIcon(arg1) end

