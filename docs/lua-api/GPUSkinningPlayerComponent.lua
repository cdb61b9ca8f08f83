---@meta
-- Generated from the native registrations; do not edit.

---@class GPUSkinningPlayerComponent : Component
---@field Player GPUSkinningPlayer?
---@field speed number
local GPUSkinningPlayerComponent = {}
Native.GPUSkinningPlayerComponent = GPUSkinningPlayerComponent

function GPUSkinningPlayerComponent:Init() end

---@param arg1 GPUSkinningAnimation?
function GPUSkinningPlayerComponent:Init(arg1) end

function GPUSkinningPlayerComponent:DeletePlayer() end

---@param arg1 number
function GPUSkinningPlayerComponent:Update_Editor(arg1) end

---@param arg1 string
---@return number
function GPUSkinningPlayerComponent:GetAnimTime(arg1) end

