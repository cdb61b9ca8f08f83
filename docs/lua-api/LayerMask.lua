---@meta
-- Generated from the native registrations; do not edit.

---@class LayerMask
local LayerMask = {}
Native.LayerMask = LayerMask

---@param arg1 string
---@return integer
function LayerMask.NameToLayer(arg1) end

---@param arg1 integer
---@return string
function LayerMask.LayerToName(arg1) end

---@param arg1 string[]
---@return integer
function LayerMask.GetMask(arg1) end

