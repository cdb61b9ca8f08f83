---@meta
-- Generated from the native registrations; do not edit.

---@class Type
---@field Name string
local Type = {}
Native.Type = Type

---@return Type?
function Type.Callback() end

---@param arg1 Type
---@return Type?
function Type.Callback(arg1) end

---@param arg1 Type
---@param arg2 Type
---@return Type?
function Type.Callback(arg1, arg2) end

---@param arg1 Type
---@param arg2 Type
---@param arg3 Type
---@return Type?
function Type.Callback(arg1, arg2, arg3) end

