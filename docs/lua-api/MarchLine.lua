---@meta
-- Generated from the native registrations; do not edit.

---@class MarchLine : Component
local MarchLine = {}
Native.MarchLine = MarchLine

---@param arg1 number
---@param arg2 Vector4
---@param arg3 number
---@param arg4 number
---@param arg5 number
function MarchLine:CreateMesh(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Vector4
function MarchLine:SetColor(arg1) end

---@param arg1 number
function MarchLine:SetSpeedScale(arg1) end

---@param arg1 number
---@param arg2 number
function MarchLine:SetMoveParams(arg1, arg2) end

