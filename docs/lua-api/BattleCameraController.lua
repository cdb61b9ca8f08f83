---@meta
-- Generated from the native registrations; do not edit.

---@class BattleCameraController : Component
---@field PitchSpeed number
---@field PitchRange number
local BattleCameraController = {}
Native.BattleCameraController = BattleCameraController

---@param arg1 SceneObject?
function BattleCameraController:SetFollowTarget(arg1) end

---@param arg1 boolean
function BattleCameraController:SetCanPitch(arg1) end

---@param arg1 boolean
function BattleCameraController:SetIsFollow(arg1) end

