---@meta
-- Generated from the native registrations; do not edit.

---@class Renderer : Component
---@field sharedMaterial Material?
---@field material Material?
---@field sharedMaterials Material?[]
---@field materials Material?[]
---@field sortingOrder integer
---@field isVisible boolean
local Renderer = {}
Native.Renderer = Renderer

---@param arg1 MaterialPropertyBlock
function Renderer:SetPropertyBlock(arg1) end

---@param arg1 MaterialPropertyBlock
function Renderer:GetPropertyBlock(arg1) end

---@return boolean
function Renderer:HasPropertyBlock() end

