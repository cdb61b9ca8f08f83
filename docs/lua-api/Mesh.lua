---@meta
-- Generated from the native registrations; do not edit.

---@class Mesh : EngineObject
---@field isReadable boolean
---@field vertexCount integer
---@field vertices Vector3[]
---@field normals Vector3[]
---@field colors Vector4[]
---@field triangles integer[]
---@overload fun(): Mesh
local Mesh = {}
Native.Mesh = Mesh

---@param arg1 integer[]
---@return boolean
function Mesh:SetTriangles(arg1) end

---@param arg1 integer
---@param arg2 Vector2[]
---@return boolean
function Mesh:SetUVs(arg1, arg2) end

---@param arg1 integer
---@param arg2 Vector4[]
---@return boolean
function Mesh:SetUVs(arg1, arg2) end

---@param arg1 integer
---@return Vector4[]
function Mesh:GetUVs(arg1) end

function Mesh:Clear() end

---@param arg1 boolean
function Mesh:UploadMeshData(arg1) end

