---@meta
-- Generated from the native registrations; do not edit.

---@class MessageNameTypeMap
---@field Count integer
local MessageNameTypeMap = {}
Native.MessageNameTypeMap = MessageNameTypeMap

---@param arg1 string
---@param arg2 Type
function MessageNameTypeMap:Add(arg1, arg2) end

---@param arg1 string
---@param arg2 Type
function MessageNameTypeMap:set_Item(arg1, arg2) end

---@param arg1 string
---@return Type?
function MessageNameTypeMap:get_Item(arg1) end

---@param arg1 string
---@return boolean
function MessageNameTypeMap:ContainsKey(arg1) end

---@param arg1 string
---@return boolean
function MessageNameTypeMap:Remove(arg1) end

