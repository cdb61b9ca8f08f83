---@meta
-- Generated from the native registrations; do not edit.

---@class SoundPlayer : Component
---@field Mute boolean
---@field SoundId integer
---@field IsFollow boolean
local SoundPlayer = {}
Native.SoundPlayer = SoundPlayer

---@param arg1 integer
function SoundPlayer:PlaySound(arg1) end

function SoundPlayer:StopAllSound() end

