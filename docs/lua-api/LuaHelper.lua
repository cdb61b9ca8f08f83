---@meta
-- Generated from the native registrations; do not edit.

---@class LuaHelper
local LuaHelper = {}
Native.LuaHelper = LuaHelper

--- The Callback type for none or up to three parameter types.
---@param paramTypes Type[]?
---@return Type?
function LuaHelper.MakeGenericCallbackType(paramTypes) end

--- The action type for none or up to three parameter types.
---@param paramTypes Type[]?
---@return Type?
function LuaHelper.MakeGenericActionType(paramTypes) end

---@param itemType Type
---@return Type?
function LuaHelper.MakeGenericListType(itemType) end

--- A new empty list of the item type.
---@param itemType Type
---@return ListObject
function LuaHelper.CreateListInstance(itemType) end

---@param keyType Type
---@param valueType Type
---@return Type?
function LuaHelper.MakeGenericDictionaryType(keyType, valueType) end

--- A new empty dictionary of the key and value types.
---@param keyType Type
---@param valueType Type
---@return DictionaryObject
function LuaHelper.CreateDictionaryInstance(keyType, valueType) end

--- A new array of that length filled with empty values (false, 0 or nil).
---@param itemType Type
---@param itemCount integer
---@return ArrayObject
function LuaHelper.CreateArrayInstance(itemType, itemCount) end

--- A delegate bound to a bindable static method of the class.
---@param type Type
---@param methodName string
---@param paramTypes Type[]?
---@return CallbackObject
function LuaHelper.CreateActionDelegate(type, methodName, paramTypes) end

--- A delegate bound to a bindable static method of the class.
---@param type Type
---@param methodName string
---@return CallbackObject
function LuaHelper.CreateActionDelegate(type, methodName) end

--- A delegate bound to a bindable method of the target's own class.
---@param target any
---@param methodName string
---@param paramTypes Type[]?
---@return CallbackObject
function LuaHelper.CreateActionDelegate(target, methodName, paramTypes) end

--- A delegate bound to a bindable method of the target's own class.
---@param target any
---@param methodName string
---@return CallbackObject
function LuaHelper.CreateActionDelegate(target, methodName) end

--- A delegate bound to a bindable static method of the class.
---@param type Type
---@param methodName string
---@param paramTypes Type[]?
---@return CallbackObject
function LuaHelper.CreateCallbackDelegate(type, methodName, paramTypes) end

--- A delegate bound to a bindable static method of the class.
---@param type Type
---@param methodName string
---@return CallbackObject
function LuaHelper.CreateCallbackDelegate(type, methodName) end

--- A delegate bound to a bindable method of the target's own class.
---@param target any
---@param methodName string
---@param paramTypes Type[]?
---@return CallbackObject
function LuaHelper.CreateCallbackDelegate(target, methodName, paramTypes) end

--- A delegate bound to a bindable method of the target's own class.
---@param target any
---@param methodName string
---@return CallbackObject
function LuaHelper.CreateCallbackDelegate(target, methodName) end

---@param arg1 SceneObject
---@param arg2 Type
---@return Component?
function LuaHelper.AddMissingComponent(arg1, arg2) end

