---@meta
-- Generated from the native registrations; do not edit.

---@class ParticleQuality : Component
local ParticleQuality = {}
Native.ParticleQuality = ParticleQuality

---@param arg1 boolean
function ParticleQuality.SetLowestQuality(arg1) end

