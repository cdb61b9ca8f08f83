---@meta
-- Generated from the native registrations; do not edit.

---@class MaterialPropertyBlock
---@field isEmpty boolean
---@overload fun(): MaterialPropertyBlock
local MaterialPropertyBlock = {}
Native.MaterialPropertyBlock = MaterialPropertyBlock

function MaterialPropertyBlock:Clear() end

---@param arg1 integer
---@param arg2 number
function MaterialPropertyBlock:SetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 number
function MaterialPropertyBlock:SetFloat(arg1, arg2) end

---@param arg1 integer
---@return number
function MaterialPropertyBlock:GetFloat(arg1) end

---@param arg1 string
---@return number
function MaterialPropertyBlock:GetFloat(arg1) end

---@param arg1 integer
---@param arg2 Vector4
function MaterialPropertyBlock:SetVector(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector4
function MaterialPropertyBlock:SetVector(arg1, arg2) end

---@param arg1 integer
---@return Vector4
function MaterialPropertyBlock:GetVector(arg1) end

---@param arg1 string
---@return Vector4
function MaterialPropertyBlock:GetVector(arg1) end

---@param arg1 integer
---@param arg2 Vector4
function MaterialPropertyBlock:SetColor(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector4
function MaterialPropertyBlock:SetColor(arg1, arg2) end

---@param arg1 integer
---@return Vector4
function MaterialPropertyBlock:GetColor(arg1) end

---@param arg1 string
---@return Vector4
function MaterialPropertyBlock:GetColor(arg1) end

---@param arg1 integer
---@param arg2 Texture?
function MaterialPropertyBlock:SetTexture(arg1, arg2) end

---@param arg1 string
---@param arg2 Texture?
function MaterialPropertyBlock:SetTexture(arg1, arg2) end

---@param arg1 integer
---@return Texture?
function MaterialPropertyBlock:GetTexture(arg1) end

---@param arg1 string
---@return Texture?
function MaterialPropertyBlock:GetTexture(arg1) end

