---@meta
-- Generated from the native registrations; do not edit.

---@class GPUSkinningPlayerComponent : Component
---@field Player GPUSkinningPlayer?
---@field speed number
local GPUSkinningPlayerComponent = {}
Native.GPUSkinningPlayerComponent = GPUSkinningPlayerComponent

---@param arg1 GPUSkinningPlayerComponent
function GPUSkinningPlayerComponent:Init(arg1) end

---@param arg1 GPUSkinningPlayerComponent
---@param arg2 GPUSkinningAnimation?
function GPUSkinningPlayerComponent:Init(arg1, arg2) end

function GPUSkinningPlayerComponent:DeletePlayer() end

---@param arg1 number
function GPUSkinningPlayerComponent:Update_Editor(arg1) end

