-- The hot-fix scripts: started before the game, stopped before a restart.
local Log = require("Common.Log")

HotfixMain = {}

function HotfixMain.Start()
    Log.Info("hot-fix scripts of version 1 started: no fixes")
end

function HotfixMain.Stop()
    Log.Info("hot-fix scripts of version 1 stopped")
end

return HotfixMain
