---@meta
-- Generated from the native registrations; do not edit.

---@class MaterialSwitcher : Component
local MaterialSwitcher = {}
Native.MaterialSwitcher = MaterialSwitcher

--- Makes the listed material the renderer's own; an index outside the list changes nothing.
---@param index integer
function MaterialSwitcher:Switch(index) end

