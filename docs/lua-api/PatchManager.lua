---@meta
-- Generated from the native registrations; do not edit.

---@class PatchManager
---@field Instance PatchManager?
---@field UpdateProgress UpdateProgressInfo
---@field Error string Why the last failure event was raised.
---@field CanRetry boolean Whether offering a retry makes sense after the last event.
---@field ForceUpdate boolean
---@field MaxVersionFileBytes integer
---@field RemoteVersion VersionInfo?
---@field OnUpdateEvent fun(arg: string) Called with each update event's name.
---@field IsSimple boolean
---@field GF boolean
---@field SR boolean
local PatchManager = {}
Native.PatchManager = PatchManager

--- Starts the content update, resuming an interrupted one; its events reach OnUpdateEvent by name.
function PatchManager:StartUpdate() end

--- Starts a fresh version check; the work of an interrupted update is cleared.
function PatchManager:CheckUpdate() end

--- Answers NeedUpdateRes: downloads and applies the patch.
function PatchManager:StartDownloadRes() end

--- Answers NeedUpdateRes: no update now; raises SkipUpdate.
function PatchManager:SkipUpdate() end

function PatchManager.ClearAllCacheFiles() end

---@param arg1 any
function PatchManager.ClearAllCacheFiles(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@return string
function PatchManager.bspath(arg1, arg2, arg3) end

