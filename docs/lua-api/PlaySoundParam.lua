---@meta
-- Generated from the native registrations; do not edit.

---@class PlaySoundParam
---@field instanceId integer Default: 0.
---@field id integer Default: 0.
---@field name string Default: "".
---@field isMusic boolean Default: false.
---@field loop boolean Default: false.
---@field delay number Default: 0.
---@field fadeIn number Default: 0.
---@field fadeOut number Default: 0.
---@field offset number Default: 0.
---@field volume number Default: 0.
---@field onMusicComplete function? Default: nil.
---@field isSync boolean Default: false.
---@field is3D boolean Default: false.
---@field minDist number Default: 0.
---@field maxDist number Default: 0.
---@field position Vector3 Default: (0, 0, 0).
---@field followTrans Transform? Default: nil.
---@field maxNum integer Default: 0.
---@field pitch number Default: 0.
---@overload fun(): PlaySoundParam
local PlaySoundParam = {}
Native.PlaySoundParam = PlaySoundParam

