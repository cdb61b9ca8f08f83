---@meta
-- Generated from the native registrations; do not edit.

---@class ParticleSystem : Component
---@field startDelay number
---@field duration number
---@field loop boolean
---@field startLifetime number
---@field isPlaying boolean
local ParticleSystem = {}
Native.ParticleSystem = ParticleSystem

function ParticleSystem:Play() end

---@param arg1 boolean
function ParticleSystem:Play(arg1) end

function ParticleSystem:Stop() end

---@param arg1 boolean
function ParticleSystem:Stop(arg1) end

function ParticleSystem:Clear() end

---@param arg1 boolean
function ParticleSystem:Clear(arg1) end

---@return boolean
function ParticleSystem:IsAlive() end

---@param arg1 boolean
---@return boolean
function ParticleSystem:IsAlive(arg1) end

