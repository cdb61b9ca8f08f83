---@meta
-- Generated from the native registrations; do not edit.

---@class Stage
---@field touchCount integer
---@field isTouchOnUI boolean
---@field touchTarget GObject?
---@field touchPosition Vector2
---@field touchScreen boolean
---@field dragSensitivity number
---@field clickCancelDistance number
---@field devicePixelRatio number
local Stage = {}
Native.Stage = Stage

---@return boolean
function Stage.IsClickOnUINow() end

---@param arg1 integer
---@return Vector2
function Stage.GetTouchPosition(arg1) end

---@param arg1 string
---@param arg2 function
---@return integer
function Stage.AddEventListener(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
---@return boolean
function Stage.RemoveEventListener(arg1, arg2) end

