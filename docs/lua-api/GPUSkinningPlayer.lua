---@meta
-- Generated from the native registrations; do not edit.

---@class GPUSkinningPlayer : EngineObject
---@field TotalTime number
---@field TotalFrame integer
---@field NormalizedTime number
---@field IsTimeAtTheEndOfLoop boolean
---@field PlayingClipName string?
---@field WrapMode integer
---@field CullingMode integer
---@field Visible boolean
---@field LODEnabled boolean
---@field RootMotionEnabled boolean
---@field Position Vector3
---@field LocalPosition Vector3
---@field IsPlaying boolean
---@field Joints GPUSkinningPlayerJoint?[]
---@field onAnimStart fun(arg: string)
---@field onAnimEnd fun(arg: string)
local GPUSkinningPlayer = {}
Native.GPUSkinningPlayer = GPUSkinningPlayer

---@param arg1 string
function GPUSkinningPlayer:Play(arg1) end

---@param arg1 string
---@param arg2 number
function GPUSkinningPlayer:CrossFade(arg1, arg2) end

function GPUSkinningPlayer:Stop() end

function GPUSkinningPlayer:Resume() end

---@param arg1 number
function GPUSkinningPlayer:Update(arg1) end

---@param arg1 number
function GPUSkinningPlayer:Update_Editor(arg1) end

---@param arg1 Mesh?
function GPUSkinningPlayer:SetLODMesh(arg1) end

---@param arg1 string
---@return GPUSkinningClip?
function GPUSkinningPlayer:GetClip(arg1) end

---@return number
function GPUSkinningPlayer:GetCurrentTime() end

---@return integer
function GPUSkinningPlayer:GetFrameIndex() end

