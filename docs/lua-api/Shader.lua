---@meta
-- Generated from the native registrations; do not edit.

---@class Shader : EngineObject
---@field passCount integer
---@field renderQueue integer
local Shader = {}
Native.Shader = Shader

---@param arg1 string
---@return Shader?
function Shader.Find(arg1) end

---@param arg1 string
---@return integer
function Shader.PropertyToID(arg1) end

---@param arg1 string
---@param arg2 number
function Shader.SetGlobalFloat(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
function Shader.SetGlobalFloat(arg1, arg2) end

---@param arg1 string
---@return number
function Shader.GetGlobalFloat(arg1) end

---@param arg1 integer
---@return number
function Shader.GetGlobalFloat(arg1) end

---@param arg1 string
---@param arg2 Vector4
function Shader.SetGlobalVector(arg1, arg2) end

---@param arg1 integer
---@param arg2 Vector4
function Shader.SetGlobalVector(arg1, arg2) end

---@param arg1 string
---@return Vector4
function Shader.GetGlobalVector(arg1) end

---@param arg1 integer
---@return Vector4
function Shader.GetGlobalVector(arg1) end

---@param arg1 string
---@param arg2 Texture?
function Shader.SetGlobalTexture(arg1, arg2) end

---@param arg1 integer
---@param arg2 Texture?
function Shader.SetGlobalTexture(arg1, arg2) end

---@param arg1 string
---@return Texture?
function Shader.GetGlobalTexture(arg1) end

---@param arg1 integer
---@return Texture?
function Shader.GetGlobalTexture(arg1) end

---@param arg1 string
function Shader.EnableKeyword(arg1) end

---@param arg1 string
function Shader.DisableKeyword(arg1) end

---@param arg1 string
---@return boolean
function Shader.IsKeywordEnabled(arg1) end

