---@meta
-- Generated from the native registrations; do not edit.

---@class PostProcessingEffectManager : Component
local PostProcessingEffectManager = {}
Native.PostProcessingEffectManager = PostProcessingEffectManager

--- Runs the named effect in place of the running one; an unknown name only stops it.
---@param target string
function PostProcessingEffectManager:Apply(target) end

function PostProcessingEffectManager:Stop() end

--- Sets a parameter of the running effect's material: an integer, a number, a boolean (1 or 0), a Vector2 or Vector3 (padded with zeros), a Vector4 or colour, or a texture.
---@param param string
---@param value integer
function PostProcessingEffectManager:SetParam(param, value) end

---@param arg1 string
---@param arg2 number
function PostProcessingEffectManager:SetParam(arg1, arg2) end

---@param arg1 string
---@param arg2 boolean
function PostProcessingEffectManager:SetParam(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector2
function PostProcessingEffectManager:SetParam(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector3
function PostProcessingEffectManager:SetParam(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector4
function PostProcessingEffectManager:SetParam(arg1, arg2) end

---@param arg1 string
---@param arg2 Texture?
function PostProcessingEffectManager:SetParam(arg1, arg2) end

