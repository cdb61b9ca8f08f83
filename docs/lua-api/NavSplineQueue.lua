---@meta
-- Generated from the native registrations; do not edit.

---@class NavSplineQueue : Component
---@field Count integer
---@field IsAllReady boolean
---@field IntervalSpace number
---@field IntervalFloatingRate number
---@field MoveSpeed number
---@field IdleAnimName string?
---@field WalkAnimName string?
---@field OnHeadReady function?
local NavSplineQueue = {}
Native.NavSplineQueue = NavSplineQueue

--- Joins the line at its tail; moveSpeed -1 stands for the queue's MoveSpeed.
---@param trans Transform?
---@param animator Component?
---@param onComplete function?
---@param moveSpeed number
---@param switchRunSpeed number
function NavSplineQueue:Enqueue(trans, animator, onComplete, moveSpeed, switchRunSpeed) end

---@return boolean
function NavSplineQueue:Dequeue() end

function NavSplineQueue:SafeDequeue() end

---@param isPause boolean
function NavSplineQueue:SetPause(isPause) end

function NavSplineQueue:Clear() end

---@return boolean
function NavSplineQueue:IsEmpty() end

function NavSplineQueue:RefreshPosition() end

