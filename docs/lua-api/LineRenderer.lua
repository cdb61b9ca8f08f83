---@meta
-- Generated from the native registrations; do not edit.

---@class LineRenderer : Renderer
---@field startWidth number
---@field endWidth number
---@field useWorldSpace boolean
---@field positionCount integer
local LineRenderer = {}
Native.LineRenderer = LineRenderer

---@param arg1 integer
---@return Vector3
function LineRenderer:GetPosition(arg1) end

---@param arg1 integer
---@param arg2 Vector3
function LineRenderer:SetPosition(arg1, arg2) end

---@param arg1 Vector3[]
function LineRenderer:SetPositions(arg1) end

---@return Vector3[]
function LineRenderer:GetPositions() end

