-- The territory step: two guilds claim overlapping squares on the world map; the overlay shows them, and
-- the map tells where the player's guild may place a new territory.
local Content = require("Common.Content")
local Log = require("Common.Log")
local Timer = require("Common.Timer")

local Territories = {}

local shadersLocation = "TerritoryShaders"
local setUpSeconds = 5
local selfGuild = 7
-- Owner, centre cell, side, build time and colour slot; the earlier-built territory keeps shared cells.
local claims = {
    {owner = selfGuild, x = 8, z = 24, size = 5, buildTime = 100, color = 3},
    {owner = 9, x = 12, z = 24, size = 5, buildTime = 50, color = 12},
}
-- Cells asked about: the own centre, a cell both claim, a free cell far from the own territory.
local probes = {{x = 8, z = 24}, {x = 10, z = 24}, {x = 28, z = 5}}

local function Claim(manager)
    for _, claim in ipairs(claims) do
        manager:AddTerritory(claim.owner, claim.x, claim.z, claim.size, claim.buildTime, claim.color)
        Log.Info(string.format("guild %d claims a territory of side %d at (%d,%d), built at %d", claim.owner,
            claim.size, claim.x, claim.z, claim.buildTime))
    end
    manager:ShowTerritory(true)
    manager:ShowCanPlacedArea(true)
    for _, cell in ipairs(probes) do
        Log.Info(string.format("cell (%d,%d) takes a territory of guild %d: %s", cell.x, cell.z, selfGuild,
            manager:CheckCanPlacedCell(cell.x, cell.z) and "yes" or "no"))
    end
end

function Territories.Run(done, fail)
    -- The overlay's materials find their shaders by name, so the shaders come first.
    Content.Load(shadersLocation, function(_, handle)
        handle:Release()
        local manager = Native.TerritoryManager.Instance()
        manager:Initialize()
        manager.SelfGuildId = selfGuild
        Timer.Until(function() return manager:HasInitializeCompleted() end, function()
            Log.Info("the territory overlay is ready")
            Claim(manager)
            done()
        end, setUpSeconds, function()
            fail("the territory overlay's templates did not arrive")
        end)
    end, fail)
end

return Territories
