---@meta
-- Generated from the native registrations; do not edit.

---@class SoundManager : Component
---@field MusicMute boolean
---@field SoundMute boolean
---@field Sound3DMute boolean
---@field MusicVolume number
---@field SoundVolume number
---@field PlaySoundInLua function?
local SoundManager = {}
Native.SoundManager = SoundManager

---@return SoundManager?
function SoundManager.Instance() end

--- Plays a sound; the instance id, or 0 when nothing plays (an unknown name is logged as an error).
---@param param PlaySoundParam
---@return integer
function SoundManager:PlaySound(param) end

---@param arg1 integer
---@param arg2 Vector3
---@param arg3 Transform?
---@return integer
function SoundManager:PlaySoundById(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 boolean
function SoundManager:StopSound(arg1, arg2) end

---@param arg1 boolean
---@param arg2 boolean
function SoundManager:StopAllSound(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function SoundManager:SetSoundMute(arg1, arg2) end

