-- The hot-fix scripts: started before the game, stopped before a restart.
HotfixMain = {}

function HotfixMain.Start()
end

function HotfixMain.Stop()
end

return HotfixMain
