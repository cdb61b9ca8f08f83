---@meta
-- Generated from the native registrations; do not edit.

---@class MessageNameTypeMap
---@field Count integer
local MessageNameTypeMap = {}
Native.MessageNameTypeMap = MessageNameTypeMap

--- Declares the listener type of a new message name.
---@param eventType string
---@param type Type
function MessageNameTypeMap:Add(eventType, type) end

--- Declares the listener type of a message name (Type.Callback of its parameter types).
---@param eventType string
---@param type Type
function MessageNameTypeMap:set_Item(eventType, type) end

--- The listener type declared for a message name, or nil.
---@param eventType string
---@return Type?
function MessageNameTypeMap:get_Item(eventType) end

---@param arg1 string
---@return boolean
function MessageNameTypeMap:ContainsKey(arg1) end

---@param arg1 string
---@return boolean
function MessageNameTypeMap:Remove(arg1) end

