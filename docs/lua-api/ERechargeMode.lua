---@meta
-- Generated from the native registrations; do not edit.

---@class ERechargeMode
---@field Auto integer
---@field Gm integer
---@field SDK integer
---@field SDKSimulate integer
---@field SDKCheck integer
local ERechargeMode = {}
Native.ERechargeMode = ERechargeMode

