---@meta
-- Generated from the native registrations; do not edit.

---@class Texture2D : Texture
---@field format integer
---@field isReadable boolean
---@overload fun(arg1: integer, arg2: integer): Texture2D
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4: boolean): Texture2D
local Texture2D = {}
Native.Texture2D = Texture2D

---@param arg1 integer
---@param arg2 integer
---@return Vector4
function Texture2D:GetPixel(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 Vector4
function Texture2D:SetPixel(arg1, arg2, arg3) end

function Texture2D:Apply() end

---@param arg1 boolean
---@param arg2 boolean
function Texture2D:Apply(arg1, arg2) end

---@param arg1 string
---@return boolean
function Texture2D:LoadRawTextureData(arg1) end

---@param arg1 integer
---@return boolean
function Texture2D.SupportsTextureFormat(arg1) end

