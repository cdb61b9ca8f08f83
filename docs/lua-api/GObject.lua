---@meta
-- Generated from the native registrations; do not edit.

---@class GObject : EngineObject
---@field position Vector2
---@field size Vector2
---@field visible boolean
---@field touchable boolean
---@field alpha number
---@field data string
---@field onStage boolean
---@field parent GComponent?
local GObject = {}
Native.GObject = GObject

---@param arg1 string
---@param arg2 function
---@return integer
function GObject:AddEventListener(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
---@return boolean
function GObject:RemoveEventListener(arg1, arg2) end

function GObject:MakeFullSafeArea() end

---@return GComponent?
function GObject:GetListContainerInParent() end

---@param arg1 Vector2
---@return Vector2
function GObject:GlobalToLocalByV2(arg1) end

---@param arg1 Vector3
---@return Vector2
function GObject:GlobalToLocalByV3(arg1) end

