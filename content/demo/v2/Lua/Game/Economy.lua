-- The town's gold, fed by messages on the message bus.
local Log = require("Common.Log")

local Economy = {}

local goldMessage = "MN_GOLD_EARNED"
local reportMessage = Native.MessageName.MN_TEST_MSG

local gold = 0
local listeners = {}

local function Listen(name, handler)
    local listener = Native.LuaMessenger.CreateDelegate(name, handler)
    Native.LuaMessenger.AddListener(name, listener)
    listeners[#listeners + 1] = {name = name, listener = listener}
end

-- Registers the message types and listens; the listeners live until Close.
function Economy.Open(startGold)
    local T = Native.Types
    local types = Native.LuaMessenger.MessageNameTypeMap
    types:set_Item(goldMessage, Native.Type.Callback(T.String, T.Int32))
    types:set_Item(reportMessage, Native.Type.Callback(T.String))
    gold = startGold
    Listen(goldMessage, function(source, amount)
        gold = gold + amount
        Log.Info(string.format("message %s: %d gold from the %s, %d in the treasury", goldMessage, amount, source, gold))
    end)
    Listen(reportMessage, function(who)
        Log.Info(string.format("message %s: %s asks for the treasury: %d gold", reportMessage, who, gold))
    end)
end

function Economy.Gold()
    return gold
end

-- A few messages between the game's parts; the text "35" reaches the listener as the number 35.
function Economy.RunDay(castleTax, mineRate)
    Native.LuaMessenger.Broadcast(goldMessage, "castle", castleTax)
    Native.LuaMessenger.Broadcast(goldMessage, "mine", tostring(mineRate * 7))
    Native.LuaMessenger.Broadcast(reportMessage, "the advisor")
end

function Economy.Close()
    for _, entry in ipairs(listeners) do
        Native.LuaMessenger.RemoveListener(entry.name, entry.listener)
    end
    listeners = {}
end

return Economy
