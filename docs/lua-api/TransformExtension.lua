---@meta
-- Generated from the native registrations; do not edit.

---@class TransformExtension
local TransformExtension = {}
Native.TransformExtension = TransformExtension

---@param arg1 Transform
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformExtension.SetPosition(arg1, arg2, arg3, arg4) end

---@param arg1 Transform
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformExtension.SetLocalPosition(arg1, arg2, arg3, arg4) end

---@param arg1 Transform
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformExtension.SetEulerAngles(arg1, arg2, arg3, arg4) end

---@param arg1 Transform
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformExtension.SetLocalEulerAngles(arg1, arg2, arg3, arg4) end

---@param arg1 Transform
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformExtension.SetForward(arg1, arg2, arg3, arg4) end

---@param arg1 Transform
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformExtension.LookAt(arg1, arg2, arg3, arg4) end

---@param arg1 Transform
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformExtension.SetLocalScale(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@return number
---@return number
---@return number
function TransformExtension.GetPosition(arg1) end

---@param arg1 Transform
---@param arg2 integer
function TransformExtension.SetLayer(arg1, arg2) end

