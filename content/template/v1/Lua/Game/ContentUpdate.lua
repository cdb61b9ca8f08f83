-- Brings the content up to date through the patch manager; `onReady` runs once it is.
local Log = require("Common.Log")

local ContentUpdate = {}

local failures = {
    GetVersionFailed = true, UpdateFailed = true, UnzipFailed = true, MergeFailed = true,
    CheckMd5Failed = true, MoveFailed = true, DownloadFailed = true, ShortOfSpace = true,
    BadNetwork = true,
}

function ContentUpdate.Run(onReady)
    local launcher = Native.GameLaunch.Instance
    if not launcher.NeedCheckResUpdate then
        onReady()
        return
    end
    local manager = Native.PatchManager.Instance
    manager.OnUpdateEvent = function(event)
        Log.Info("update event " .. event)
        if event == "IsUptodate" or event == "SkipUpdate" then
            onReady()
        elseif event == "NeedUpdateRes" then
            -- A large download: a real game asks the player first, then calls StartDownloadRes or SkipUpdate.
            manager:StartDownloadRes()
        elseif event == "UpdateComplete" then
            -- The new content is in the cache: the scripts restart on it.
            launcher:RestartGame()
        elseif event == "NeedUpdateApp" then
            Log.Error("a newer app is needed: " .. manager.RemoteVersion.version)
            Native.Application.Quit(1)
        elseif failures[event] then
            Log.Error("the update stopped with " .. event .. ": " .. manager.Error)
            Native.Application.Quit(1)
        end
    end
    manager:StartUpdate()
end

return ContentUpdate
