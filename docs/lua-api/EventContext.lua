---@meta
-- Generated from the native registrations; do not edit.

---@class EventContext
---@field type string
---@field initiator GObject?
---@field position Vector2
---@field touchId integer
---@field mouseWheelDelta number
local EventContext = {}
Native.EventContext = EventContext

