---@meta
-- Generated from the native registrations; do not edit.

---@class UIObjectExtension
---@field FullScreenRect Rect
local UIObjectExtension = {}
Native.UIObjectExtension = UIObjectExtension

---@param arg1 GObject
function UIObjectExtension.MakeFullSafeArea(arg1) end

---@param arg1 GObject
---@return GComponent?
function UIObjectExtension.GetListContainerInParent(arg1) end

---@param arg1 GObject
---@param arg2 Vector2
---@return Vector2
function UIObjectExtension.GlobalToLocalByV2(arg1, arg2) end

---@param arg1 GObject
---@param arg2 Vector3
---@return Vector2
function UIObjectExtension.GlobalToLocalByV3(arg1, arg2) end

