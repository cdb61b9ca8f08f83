---@meta
-- Generated from the native registrations; do not edit.

---@class MapSwipeGesture : SwipeGesture
local MapSwipeGesture = {}
Native.MapSwipeGesture = MapSwipeGesture

---@param arg1 GObject?
---@return MapSwipeGesture?
function MapSwipeGesture.New(arg1) end

