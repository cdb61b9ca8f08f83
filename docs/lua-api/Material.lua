---@meta
-- Generated from the native registrations; do not edit.

---@class Material : EngineObject
---@field shader Shader?
---@field passCount integer
---@field renderQueue integer
---@field mainTexture Texture?
---@field enableInstancing boolean
---@field hideFlags integer
---@field shaderKeywords string[]
---@overload fun(arg1: Shader?): Material
---@overload fun(arg1: Material): Material
local Material = {}
Native.Material = Material

---@param arg1 string
function Material:EnableKeyword(arg1) end

---@param arg1 string
function Material:DisableKeyword(arg1) end

---@param arg1 string
---@return boolean
function Material:IsKeywordEnabled(arg1) end

---@param arg1 integer
---@return boolean
function Material:HasProperty(arg1) end

---@param arg1 string
---@return boolean
function Material:HasProperty(arg1) end

---@param arg1 integer
---@param arg2 number
function Material:SetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 number
function Material:SetFloat(arg1, arg2) end

---@param arg1 integer
---@return number
function Material:GetFloat(arg1) end

---@param arg1 string
---@return number
function Material:GetFloat(arg1) end

---@param arg1 integer
---@param arg2 integer
function Material:SetInt(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
function Material:SetInt(arg1, arg2) end

---@param arg1 integer
---@return integer
function Material:GetInt(arg1) end

---@param arg1 string
---@return integer
function Material:GetInt(arg1) end

---@param arg1 integer
---@param arg2 Vector4
function Material:SetColor(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector4
function Material:SetColor(arg1, arg2) end

---@param arg1 integer
---@return Vector4
function Material:GetColor(arg1) end

---@param arg1 string
---@return Vector4
function Material:GetColor(arg1) end

---@param arg1 integer
---@param arg2 Vector4
function Material:SetVector(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector4
function Material:SetVector(arg1, arg2) end

---@param arg1 integer
---@return Vector4
function Material:GetVector(arg1) end

---@param arg1 string
---@return Vector4
function Material:GetVector(arg1) end

---@param arg1 integer
---@param arg2 Texture?
function Material:SetTexture(arg1, arg2) end

---@param arg1 string
---@param arg2 Texture?
function Material:SetTexture(arg1, arg2) end

---@param arg1 integer
---@return Texture?
function Material:GetTexture(arg1) end

---@param arg1 string
---@return Texture?
function Material:GetTexture(arg1) end

---@param arg1 integer
---@param arg2 Vector2
function Material:SetTextureScale(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector2
function Material:SetTextureScale(arg1, arg2) end

---@param arg1 integer
---@return Vector2
function Material:GetTextureScale(arg1) end

---@param arg1 string
---@return Vector2
function Material:GetTextureScale(arg1) end

---@param arg1 integer
---@param arg2 Vector2
function Material:SetTextureOffset(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector2
function Material:SetTextureOffset(arg1, arg2) end

---@param arg1 integer
---@return Vector2
function Material:GetTextureOffset(arg1) end

---@param arg1 string
---@return Vector2
function Material:GetTextureOffset(arg1) end

