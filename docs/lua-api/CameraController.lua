---@meta
-- Generated from the native registrations; do not edit.

---@class CameraController : Component
---@field Distance number
---@field OrthographicSize number
---@field PinchSpeed number
---@field MouseWheelSpeed number
---@field SwipeTweenDuration number
---@field InitialTargetPos Vector3
---@field InputPos Vector3
---@field ShakeOffest Vector3
---@field ShakeOn boolean
---@field LimitArea Vector4
---@field LimitDistance Vector2
---@field LimitOrthographicSize Vector2
---@field AudioDistanceRange Vector2
---@field ShadowDistanceRange Vector2
---@field IsEditRotation boolean
---@field YawSpeed number
---@field PitchSpeed number
---@field TargetPos Vector3
---@field onSwipeBegin function?
---@field onSwipeMove function?
---@field onSwipeEnd function?
---@field onOrthographicSize function?
---@field onLookAtSwipeMove function?
local CameraController = {}
Native.CameraController = CameraController

---@param arg1 Vector3
function CameraController:LookAt(arg1) end

---@param arg1 Vector2
---@return Vector3
function CameraController:ScreenPosToWorldPos(arg1) end

---@param arg1 Vector2
---@param arg2 Camera?
---@return Vector3
function CameraController.ScreenToWorldPoint(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3 integer
---@param arg4 function?
function CameraController:Zoom(arg1, arg2, arg3, arg4) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3 number
---@param arg4 integer
---@param arg5 function?
function CameraController:LookAtAndZoom(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 integer
---@param arg5 function?
function CameraController:LockAndZoom(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 boolean
function CameraController:FocusOn(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 number
function CameraController:CancelFocusOn(arg1) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3 number
function CameraController:UpgradeCancelFocusOn(arg1, arg2, arg3) end

function CameraController:KillTween() end

---@return boolean
function CameraController:IsOccupied() end

---@param arg1 Transform?
function CameraController:SetFollowTarget(arg1) end

function CameraController:Shake() end

---@param arg1 boolean
function CameraController:SetCanUISwipe(arg1) end

---@return boolean
function CameraController:IsCanUISwipe() end

