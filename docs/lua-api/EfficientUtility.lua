---@meta
-- Generated from the native registrations; do not edit.

---@class EfficientUtility
local EfficientUtility = {}
Native.EfficientUtility = EfficientUtility

--- Places the UI object at the main camera's screen point of the world point.
---@param uiObj GObject?
---@param x number
---@param y number
---@param z number
function EfficientUtility.UpdateUIPosition(uiObj, x, y, z) end

--- Places the UI object at the main camera's screen point of the transform.
---@param uiObj GObject?
---@param followTrans Transform?
function EfficientUtility.UpdateUIPosition(uiObj, followTrans) end

