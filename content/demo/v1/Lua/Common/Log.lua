-- The demo's lines in the platform log, marked so that they stand out from the client's own.
local Log = {}

local prefix = "[demo] "

local function Write(kind, text)
    Native.LoggerHelper.Instance:LogToMainThread(kind, prefix .. text)
end

function Log.Info(text)
    Write(Native.LOG_TYPE.LOG, text)
end

function Log.Error(text)
    Write(Native.LOG_TYPE.LOG_ERR, text)
end

return Log
