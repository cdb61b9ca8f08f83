---@meta
-- Generated from the native registrations; do not edit.

---@class SceneUIUpdater : Component
---@field OnLateUpdate fun() Called first in every pass, after all per-frame updates.
local SceneUIUpdater = {}
Native.SceneUIUpdater = SceneUIUpdater

--- Keeps the UI object over the transform, replacing an earlier registration.
---@param uiObj GObject?
---@param followTrans Transform?
function SceneUIUpdater:AddFollowUI(uiObj, followTrans) end

---@param uiObj GObject?
function SceneUIUpdater:RemoveFollowUI(uiObj) end

--- A hidden follower keeps its place.
---@param uiObj GObject?
---@param hidden boolean
function SceneUIUpdater:SetFollowUIHidden(uiObj, hidden) end

--- Scales the transform by refSize / orthographic size or refDistance / camera distance, clamped.
---@param trans Transform?
---@param refSize number
---@param refDistance number
---@param min number
---@param max number
function SceneUIUpdater:AddAutoScaleUI(trans, refSize, refDistance, min, max) end

