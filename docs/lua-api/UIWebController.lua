---@meta
-- Generated from the native registrations; do not edit.

---@class UIWebController : Component
local UIWebController = {}
Native.UIWebController = UIWebController

function UIWebController:Init() end

---@param arg1 string
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 integer
---@param arg7 integer
function UIWebController:Show(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

function UIWebController:Hide() end

