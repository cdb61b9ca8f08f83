---@meta
-- Generated from the native registrations; do not edit.

---@class GList : GComponent
---@field container GComponent?
---@field numItems integer
---@field defaultItem string
---@field lineGap number
local GList = {}
Native.GList = GList

---@param arg1 function?
function GList:SetItemProvider(arg1) end

---@param arg1 function?
function GList:SetItemRenderer(arg1) end

---@param arg1 integer
---@return GObject?
function GList:GetItemAt(arg1) end

