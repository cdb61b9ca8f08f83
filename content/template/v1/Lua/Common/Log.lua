-- Lines in the platform log, in frame order through the log relay (written one frame later, and at exit).
local Log = {}

local prefix = "[template] "

function Log.Info(text)
    Native.LoggerHelper.Instance:LogToMainThread(Native.LOG_TYPE.LOG, prefix .. text)
end

function Log.Error(text)
    Native.LoggerHelper.Instance:LogToMainThread(Native.LOG_TYPE.LOG_ERR, prefix .. text)
end

return Log
