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

---@param arg1 Material
---@param arg2 string
function Material:EnableKeyword(arg1, arg2) end

---@param arg1 Material
---@param arg2 string
function Material:DisableKeyword(arg1, arg2) end

---@param arg1 Material
---@param arg2 string
---@return boolean
function Material:IsKeywordEnabled(arg1, arg2) end

---@param arg1 Material
---@param arg2 integer
---@return boolean
function Material:HasProperty(arg1, arg2) end

---@param arg1 Material
---@param arg2 string
---@return boolean
function Material:HasProperty(arg1, arg2) end

---@param arg1 Material
---@param arg2 integer
---@param arg3 number
function Material:SetFloat(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 string
---@param arg3 number
function Material:SetFloat(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 integer
---@return number
function Material:GetFloat(arg1, arg2) end

---@param arg1 Material
---@param arg2 string
---@return number
function Material:GetFloat(arg1, arg2) end

---@param arg1 Material
---@param arg2 integer
---@param arg3 integer
function Material:SetInt(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 string
---@param arg3 integer
function Material:SetInt(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 integer
---@return integer
function Material:GetInt(arg1, arg2) end

---@param arg1 Material
---@param arg2 string
---@return integer
function Material:GetInt(arg1, arg2) end

---@param arg1 Material
---@param arg2 integer
---@param arg3 Vector4
function Material:SetColor(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 string
---@param arg3 Vector4
function Material:SetColor(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 integer
---@return Vector4
function Material:GetColor(arg1, arg2) end

---@param arg1 Material
---@param arg2 string
---@return Vector4
function Material:GetColor(arg1, arg2) end

---@param arg1 Material
---@param arg2 integer
---@param arg3 Vector4
function Material:SetVector(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 string
---@param arg3 Vector4
function Material:SetVector(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 integer
---@return Vector4
function Material:GetVector(arg1, arg2) end

---@param arg1 Material
---@param arg2 string
---@return Vector4
function Material:GetVector(arg1, arg2) end

---@param arg1 Material
---@param arg2 integer
---@param arg3 Texture?
function Material:SetTexture(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 string
---@param arg3 Texture?
function Material:SetTexture(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 integer
---@return Texture?
function Material:GetTexture(arg1, arg2) end

---@param arg1 Material
---@param arg2 string
---@return Texture?
function Material:GetTexture(arg1, arg2) end

---@param arg1 Material
---@param arg2 integer
---@param arg3 Vector2
function Material:SetTextureScale(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 string
---@param arg3 Vector2
function Material:SetTextureScale(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 integer
---@return Vector2
function Material:GetTextureScale(arg1, arg2) end

---@param arg1 Material
---@param arg2 string
---@return Vector2
function Material:GetTextureScale(arg1, arg2) end

---@param arg1 Material
---@param arg2 integer
---@param arg3 Vector2
function Material:SetTextureOffset(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 string
---@param arg3 Vector2
function Material:SetTextureOffset(arg1, arg2, arg3) end

---@param arg1 Material
---@param arg2 integer
---@return Vector2
function Material:GetTextureOffset(arg1, arg2) end

---@param arg1 Material
---@param arg2 string
---@return Vector2
function Material:GetTextureOffset(arg1, arg2) end

