-- Ends the run once the lines logged so far have reached the platform log (they are replayed a frame later).
local Frame = require("Common.Frame")
local Log = require("Common.Log")

local Run = {}

local logFrames = 2

function Run.End(status, text)
    if status == 0 then
        Log.Info(text)
    else
        Log.Error(text)
    end
    Frame.After(logFrames, function()
        Native.Application.Quit(status)
    end)
end

return Run
