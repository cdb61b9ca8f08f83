---@meta
-- Generated from the native registrations; do not edit.

---@class Transform : Component
---@field position Vector3
---@field localPosition Vector3
---@field rotation Quaternion
---@field localScale Vector3
---@field parent Transform?
local Transform = {}
Native.Transform = Transform

---@param arg1 number
---@param arg2 number
---@param arg3 number
function Transform:SetPosition(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function Transform:SetLocalPosition(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function Transform:SetEulerAngles(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function Transform:SetLocalEulerAngles(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function Transform:SetForward(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function Transform:LookAt(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function Transform:SetLocalScale(arg1, arg2, arg3) end

---@return number
---@return number
---@return number
function Transform:GetPosition() end

---@param arg1 integer
function Transform:SetLayer(arg1) end

