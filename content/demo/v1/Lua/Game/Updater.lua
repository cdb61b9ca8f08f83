-- Brings the content up to date through the patch manager, following its events by name: the version
-- check, the download, the four stages and the restart on the new content. `onReady` runs when the
-- content is up to date.
local Frame = require("Common.Frame")
local Log = require("Common.Log")
local Run = require("Common.Run")

local Updater = {}

local stageNames = {
    StartUnzipRes = "unzip",
    MergeBundle = "merge",
    CheckMd5 = "MD5 check",
    MoveBundle = "move into the cache",
}

local failures = {
    GetVersionFailed = true,
    UpdateFailed = true,
    UnzipFailed = true,
    MergeFailed = true,
    CheckMd5Failed = true,
    MoveFailed = true,
    DownloadFailed = true,
    ShortOfSpace = true,
    BadNetwork = true,
}

local function Percent(value)
    return string.format("%d%%", math.floor(value * 100 + 0.5))
end

-- Shows a stage's progress each time it passes a quarter.
local function WatchStage(manager, name)
    local shown = 0
    Frame.Add(function()
        if manager.UpdateProgress.progress >= (shown + 1) / 4 then
            shown = math.floor(manager.UpdateProgress.progress * 4)
            Log.Info("  " .. name .. " " .. Percent(manager.UpdateProgress.progress))
        end
        return shown >= 4 or Updater.stage ~= name
    end)
end

function Updater.Run(onReady)
    local launcher = Native.GameLaunch.Instance
    if not launcher.NeedCheckResUpdate then
        Log.Info("not in the host play mode: no content update")
        onReady()
        return
    end
    local manager = Native.PatchManager.Instance
    manager.OnUpdateEvent = function(event)
        if event == "StartGetVersion" then
            Log.Info("checking the version file (local resource version " .. Native.GameUtility.GetResVersion() .. ")")
        elseif event == "IsUptodate" then
            Log.Info("the content is up to date (resource version " .. Native.GameUtility.GetResVersion() .. ")")
            onReady()
        elseif event == "NeedUpdateApp" then
            Run.End(1, "a new app is needed: " .. manager.RemoteVersion.version)
        elseif event == "NeedUpdateRes" then
            Log.Info("the update needs asking the player; the demo player says yes")
            manager:StartDownloadRes()
        elseif event == "StartUpdateRes" then
            local remote = manager.RemoteVersion
            Log.Info("downloading the patch to resource version " .. remote.latestRes .. " ("
                .. manager.UpdateProgress.sizeToDownload .. " bytes)")
        elseif stageNames[event] then
            Updater.stage = stageNames[event]
            Log.Info("stage: " .. Updater.stage)
            WatchStage(manager, Updater.stage)
        elseif event == "UpdateComplete" then
            Updater.stage = nil
            Log.Info("update complete: restarting on the new content")
            launcher:RestartGame()
        elseif event == "SkipUpdate" then
            onReady()
        elseif failures[event] then
            Run.End(1, "the update stopped with " .. event .. ": " .. manager.Error)
        end
    end
    manager:StartUpdate()
end

return Updater
