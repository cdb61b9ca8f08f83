-- The town step: three figures walk from their stops on the square (the hub) into the market, through its
-- door to the stall; the first is the GPU-skinned figure of the step before, the others are townsfolk
-- animated by an animation state machine. The door opens as each of them reaches it.
local Content = require("Common.Content")
local Figures = require("Game.Figures")
local Frame = require("Common.Frame")
local Log = require("Common.Log")

local Town = {}

local townLocation = "Town"
local townsfolkLocation = "Townsfolk"
local mapName = "Town"
local hubName = "Square"
local marketName = "Market"
local marketEntrances = {"MarketGate"}
local doorName = "MarketDoor"
local goalPoint = "Stall"
-- Each figure's stop on the square and its speed in units per second.
local walkers = {
    {start = "Well", speed = 4},
    {start = "Bakery", speed = 2},
    {start = "Inn", speed = 4},
}

local function Station(name)
    local object = Native.SceneObject.Find(name)
    return object and object:GetComponent(Native.typeof(Native.NavSplineStation))
end

local function Distance(a, b)
    local dx, dz = a.x - b.x, a.z - b.z
    return math.sqrt(dx * dx + dz * dz)
end

-- Tells each time the door opens, and for which figure: the one nearest to it then.
local function WatchDoor(door, figures, finished)
    local wasOpen = false
    Frame.Add(function()
        local open = door.IsOpen
        if open and not wasOpen then
            local nearest, best = nil, math.huge
            for index, figure in ipairs(figures) do
                local d = Distance(figure.transform.position, door.transform.position)
                if d < best then
                    nearest, best = index, d
                end
            end
            Log.Info(string.format("the market door opened for figure %d", nearest))
        end
        wasOpen = open
        return finished()
    end)
end

-- The figure's object and what animates it: figure 1 is the skinned one, the others are townsfolk whose
-- animation state machine plays their walk.
local function Figure(index, townsfolk)
    if index == 1 then
        local first = Figures.First()
        return first.object, first.component, " (GPU-skinned)"
    end
    local object = townsfolk:Instantiate()
    object.name = "figure " .. index
    return object, object:GetComponent(Native.typeof(Native.Animator)), ""
end

local function Walk(nav, townsfolk, figures, done, fail)
    local arrived = 0
    WatchDoor(Native.SceneObject.Find(doorName):GetComponent(Native.typeof(Native.SimDoor)), figures,
        function() return arrived == #walkers end)
    for index, walker in ipairs(walkers) do
        local object, animator, kind = Figure(index, townsfolk)
        figures[index] = object
        local agent = nav:CreateAgent(mapName, object.transform, animator)
        agent:SetLocation(hubName, walker.start)
        if not agent:StartNavigate(marketName, goalPoint) then
            fail(string.format("figure %d finds no way from the %s to the %s", index, walker.start, goalPoint))
            return
        end
        agent:SetSpeed(walker.speed)
        local started = Native.Time.time
        agent.OnComplete = function()
            local at = object.transform.position
            Log.Info(string.format("figure %d walked through the market door to the %s at (%g, %g) after %.1f s",
                index, goalPoint:lower(), at.x, at.z, Native.Time.time - started))
            arrived = arrived + 1
            if arrived == #walkers then
                done()
            end
        end
        Log.Info(string.format("figure %d%s sets off from the %s at %g units per second", index, kind,
            walker.start:lower(), walker.speed))
    end
end

function Town.Run(done, fail)
    Content.Instantiate(townLocation, function()
        local nav = Native.NavSplineManager.Instance()
        local hub, market = Station(hubName), Station(marketName)
        if hub == nil or market == nil or Native.SceneObject.Find(doorName) == nil then
            fail("the town has no square, no market or no market door")
            return
        end
        nav:AddStation(hubName, hub)
        nav:AddStation(marketName, market, marketEntrances)
        nav:AddTransferStation(mapName, hubName)
        Log.Info(string.format("the town's stations: %s (the hub) and %s", hubName, marketName))
        Content.Load(townsfolkLocation, function(townsfolk, handle)
            Walk(nav, townsfolk, {}, done, fail)
            handle:Release()
        end, fail)
    end, fail)
end

return Town
