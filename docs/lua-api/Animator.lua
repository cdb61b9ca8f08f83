---@meta
-- Generated from the native registrations; do not edit.

---@class Animator : Component
---@field speed number
---@field layerCount integer
local Animator = {}
Native.Animator = Animator

---@param arg1 string
---@return integer
function Animator.StringToHash(arg1) end

---@param arg1 integer
---@param arg2 integer
---@return boolean
function Animator:HasState(arg1, arg2) end

---@param arg1 string
function Animator:Play(arg1) end

---@param arg1 string
---@param arg2 integer
function Animator:Play(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
---@param arg3 number
function Animator:Play(arg1, arg2, arg3) end

---@param arg1 integer
function Animator:Play(arg1) end

---@param arg1 integer
---@param arg2 integer
function Animator:Play(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 number
function Animator:Play(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 number
function Animator:CrossFade(arg1, arg2) end

---@param arg1 string
---@param arg2 number
---@param arg3 integer
function Animator:CrossFade(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 number
---@param arg3 integer
---@param arg4 number
function Animator:CrossFade(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 number
function Animator:CrossFade(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
---@param arg3 integer
function Animator:CrossFade(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 number
---@param arg3 integer
---@param arg4 number
function Animator:CrossFade(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@return boolean
function Animator:IsInTransition(arg1) end

---@param arg1 integer
---@return AnimatorStateInfo
function Animator:GetCurrentAnimatorStateInfo(arg1) end

---@param arg1 integer
---@return AnimatorStateInfo
function Animator:GetNextAnimatorStateInfo(arg1) end

---@param arg1 number
function Animator:Update(arg1) end

---@param arg1 string
---@return number
function Animator:GetAnimTime(arg1) end

