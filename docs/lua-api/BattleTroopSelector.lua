---@meta
-- Generated from the native registrations; do not edit.

---@class BattleTroopSelector : Component
---@field BattleTroop integer
---@field Ground integer
---@field OnDragTo function?
local BattleTroopSelector = {}
Native.BattleTroopSelector = BattleTroopSelector

