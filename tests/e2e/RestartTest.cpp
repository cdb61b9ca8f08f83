#include "tests/e2e/DemoContent.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Asks for restarts from inside the day's callbacks, one per environment, in the order of `plan`; the
// environment after the last plays the day to its end. The count of restarts is kept in the data folder.
constexpr const char* kRestarts = R"(
local Log = require("Common.Log")

local Restarts = {}

local countFile = Native.Application.persistentDataPath .. "/restarts.txt"
local plan = {"agent", "clip", "late"}

local function ReadCount()
    local file = io.open(countFile, "r")
    if file == nil then
        return 0
    end
    local count = tonumber(file:read("a")) or 0
    file:close()
    return count
end

local count = ReadCount()
local asked = false

function Restarts.Hook(where)
    if asked or plan[count + 1] ~= where then
        return
    end
    asked = true
    local file = io.open(countFile, "w")
    file:write(tostring(count + 1))
    file:close()
    Log.Info(string.format("restart %d asked for from the %s callback", count + 1, where))
    Native.GameLaunch.Instance:RestartGame()
end

-- The late-update restart waits for the cut-scene, so that it comes while everything is live.
function Restarts.CutsceneStarted()
    Restarts.lateArmed = true
end

-- Each environment leaves a late-update function on a scene UI updater of its own, held natively past the
-- environment's end.
function Restarts.Start()
    Log.Info(string.format("environment %d starts", count + 1))
    local object = Native.SceneObject.Create(string.format("restart follower %d", count + 1))
    local updater = object:AddComponent(Native.typeof(Native.SceneUIUpdater))
    updater.OnLateUpdate = function()
        if Restarts.lateArmed then
            Restarts.Hook("late")
        end
    end
end

return Restarts
)";

// Puts `addition` after the first occurrence of `anchor` in the script; false when it has none.
bool InsertAfter(const fs::path& file, const std::string& anchor, const std::string& addition) {
    std::string text = testsupport::ReadFile(file);
    const size_t at = text.find(anchor);
    if (at == std::string::npos)
        return false;
    text.insert(at + anchor.size(), addition);
    testsupport::WriteFile(file, text);
    return true;
}

// The demo's sources with the restart hooks in the town walk, the cut-scene's Lua events and a late update.
class RestartingDemo {
public:
    RestartingDemo() {
        fs::copy(DemoContent::Sources(), Sources(), fs::copy_options::recursive);
        const fs::path game = Sources() / "v2" / "Lua" / "Game";
        testsupport::WriteFile(game / "Restarts.lua", kRestarts);
        hooked =
            InsertAfter(game / "GameMain.lua", "GameMain = {}\n",
                        "local Restarts = require(\"Game.Restarts\")\n") &&
            InsertAfter(game / "GameMain.lua", "function GameMain.Start()\n", "    Restarts.Start()\n") &&
            InsertAfter(game / "Town.lua", "arrived = arrived + 1\n",
                        "            require(\"Game.Restarts\").Hook(\"agent\")\n") &&
            InsertAfter(game / "Cutscene.lua", "listener.AnimEvent = function(name)\n",
                        "        require(\"Game.Restarts\").Hook(\"clip\")\n") &&
            InsertAfter(game / "Cutscene.lua", "    cut.active = true\n",
                        "    require(\"Game.Restarts\").CutsceneStarted()\n");
    }

    fs::path Sources() const { return dir.Path() / "demo"; }
    bool Hooked() const { return hooked; }

private:
    testsupport::TempDir dir;
    bool hooked = false;
};

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Restarts asked for from an agent's completion, a Lua-event clip of a playing cut-scene and a scene UI
// updater's late update, each while the world map, the figures, the town and the cut-scene of the
// environment before are live; every new environment sets the day up again and the last one ends it.
TEST(RestartTest, RestartsFromInsideTheDaysCallbacksLeaveTheNextEnvironmentToPlayTheDay) {
    const RestartingDemo sources;
    ASSERT_TRUE(sources.Hooked());
    const DemoContent content(sources.Sources());
    ASSERT_TRUE(content.Built()) << content.BuildOutput();
    ClientRun client;
    const ProgramRun run = client.Run({"--content", content.Version2().string(), "--serve",
                                       content.Cdn().string(), "--fail-on-script-error"});
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectStory(run, {"environment 1 starts", "walked through the market door",
                      "restart 1 asked for from the agent callback", "game scripts of version 2 stopped",
                      "environment 2 starts", "the market cut-scene starts",
                      "restart 2 asked for from the clip callback", "game scripts of version 2 stopped",
                      "environment 3 starts", "the market cut-scene starts",
                      "restart 3 asked for from the late callback", "game scripts of version 2 stopped",
                      "environment 4 starts", "the day is over", "gameclient: the game ended after"});
    EXPECT_EQ(testsupport::ReadFile(client.DataFolder() / "restarts.txt"), "3");
    // A late-update function held past its environment is dropped, not reported in every frame.
    EXPECT_EQ(Occurrences(run.output, "SceneUIUpdater.OnLateUpdate: the Lua environment is disposed"), 0u)
        << run.output;
}

} // namespace
