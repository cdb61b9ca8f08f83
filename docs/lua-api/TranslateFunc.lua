---@meta
-- Generated from the native registrations; do not edit.

---@class TranslateFunc
---@field Instance TranslateFunc?
local TranslateFunc = {}
Native.TranslateFunc = TranslateFunc

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 fun(arg: string, arg: string)
function TranslateFunc:Translate(arg1, arg2, arg3, arg4, arg5) end

