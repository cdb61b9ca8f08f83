---@meta
-- Generated from the native registrations; do not edit.

---@class UIBlurManager : Component
local UIBlurManager = {}
Native.UIBlurManager = UIBlurManager

---@return UIBlurManager?
function UIBlurManager.Instance() end

--- Pushes a window; its holder shows the blurred picture, refreshed after this frame's updates.
---@param windowName string
---@param window GComponent
---@param holder GGraph
function UIBlurManager:AddWindow(windowName, window, holder) end

--- Removes the upper window of that name.
---@param windowName string
function UIBlurManager:RemoveWindow(windowName) end

---@return Camera?
function UIBlurManager:GetRenderCamera() end

--- Places the holder at the screen's top-left corner whatever its parent's safe-area offset.
---@param holder GGraph
function UIBlurManager:MakeFullScreen(holder) end

