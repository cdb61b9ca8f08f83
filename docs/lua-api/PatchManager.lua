---@meta
-- Generated from the native registrations; do not edit.

---@class PatchManager
---@field Instance PatchManager?
---@field UpdateProgress UpdateProgressInfo
---@field Error string
---@field CanRetry boolean
---@field ForceUpdate boolean
---@field MaxVersionFileBytes integer
---@field RemoteVersion VersionInfo?
---@field OnUpdateEvent fun(arg: string)
---@field IsSimple boolean
---@field GF boolean
---@field SR boolean
local PatchManager = {}
Native.PatchManager = PatchManager

function PatchManager:StartUpdate() end

function PatchManager:CheckUpdate() end

function PatchManager:StartDownloadRes() end

function PatchManager:SkipUpdate() end

function PatchManager.ClearAllCacheFiles() end

---@param arg1 any
function PatchManager.ClearAllCacheFiles(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@return string
function PatchManager.bspath(arg1, arg2, arg3) end

