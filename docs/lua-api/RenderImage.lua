---@meta
-- Generated from the native registrations; do not edit.

---@class RenderImage : Component
---@field Orthographic boolean
---@field PostProcessing boolean
local RenderImage = {}
Native.RenderImage = RenderImage

---@param arg1 GGraph?
---@param arg2 GObject?
---@param arg3 boolean
---@param arg4 boolean
---@param arg5 Vector3
function RenderImage:Initialize(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 SceneObject?
---@param arg2 boolean
function RenderImage:SetModel(arg1, arg2) end

---@param arg1 SceneObject?
function RenderImage:SetBgModel(arg1) end

---@param arg1 GObject?
---@param arg2 GObject?
function RenderImage:SetBgImage(arg1, arg2) end

function RenderImage:Release() end

