---@meta
-- Generated from the native registrations; do not edit.

---@class TranslateFunc
---@field Instance TranslateFunc?
local TranslateFunc = {}
Native.TranslateFunc = TranslateFunc

---@param arg1 TranslateFunc
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 string
---@param arg6 fun(arg: string, arg: string)
function TranslateFunc:Translate(arg1, arg2, arg3, arg4, arg5, arg6) end

