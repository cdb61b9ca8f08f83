-- The hot-fix scripts: started before the game, stopped before a restart.
local Log = require("Common.Log")

HotfixMain = {}

function HotfixMain.Start()
    Log.Info("hot-fix scripts of version 2 started: the gold messages carry their source")
end

function HotfixMain.Stop()
    Log.Info("hot-fix scripts of version 2 stopped")
end

return HotfixMain
