---@meta
-- Generated from the native registrations; do not edit.

---@class AnimationState : EngineObject
---@field TimeScale number
local AnimationState = {}
Native.AnimationState = AnimationState

---@param arg1 integer
---@param arg2 string
---@param arg3 boolean
---@return TrackEntry?
function AnimationState:SetAnimation(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 string
---@param arg3 boolean
---@param arg4 number
---@return TrackEntry?
function AnimationState:AddAnimation(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function AnimationState:ClearTrack(arg1) end

function AnimationState:ClearTracks() end

---@param arg1 integer
---@return TrackEntry?
function AnimationState:GetCurrent(arg1) end

---@param arg1 number
function AnimationState:Update(arg1) end

