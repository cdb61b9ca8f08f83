---@meta
-- Generated from the native registrations; do not edit.

---@class DictionaryObject
---@field Type Type?
---@field Count integer
local DictionaryObject = {}
Native.DictionaryObject = DictionaryObject

--- Adds an entry; a key that is there already is an error.
---@param key any
---@param value any
function DictionaryObject:Add(key, value) end

--- The value of a key; a missing key is an error.
---@param key any
---@return any
function DictionaryObject:Get(key) end

--- Adds or replaces an entry.
---@param key any
---@param value any
function DictionaryObject:Set(key, value) end

---@param arg1 any
---@return boolean
function DictionaryObject:ContainsKey(arg1) end

---@param arg1 any
---@return boolean
function DictionaryObject:Remove(arg1) end

function DictionaryObject:Clear() end

