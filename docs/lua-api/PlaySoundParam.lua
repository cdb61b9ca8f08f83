---@meta
-- Generated from the native registrations; do not edit.

---@class PlaySoundParam
---@field instanceId integer
---@field id integer
---@field name string
---@field isMusic boolean
---@field loop boolean
---@field delay number
---@field fadeIn number
---@field fadeOut number
---@field offset number
---@field volume number
---@field onMusicComplete function?
---@field isSync boolean
---@field is3D boolean
---@field minDist number
---@field maxDist number
---@field position Vector3
---@field followTrans Transform?
---@field maxNum integer
---@field pitch number
---@overload fun(): PlaySoundParam
local PlaySoundParam = {}
Native.PlaySoundParam = PlaySoundParam

