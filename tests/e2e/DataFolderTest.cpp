/*
 * Checks path conversion from inside the Lua scripts by replacing the game's main module with one
 * that converts two paths and ends the run with the results as its message. The test then reads
 * that message from the client's output.
 */
#include "tests/e2e/DemoContent.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The scripts' file utilities know the run's data folder: a path inside it becomes an asset path,
// one outside it none.
TEST(DataFolderTest, ScriptsTurnPathsInTheRunsDataFolderIntoAssetPaths) {
    testsupport::TempDir sources;
    fs::copy(DemoContent::Sources(), sources.Path(), fs::copy_options::recursive);
    // Created before the content is built, because the script must contain this run's data folder.
    // The path is made absolute since the client runs in another working folder.
    ClientRun client;
    const std::string data = fs::absolute(client.DataFolder()).string();
    // Lua's long brackets take the path literally, so backslashes in it are not read as escapes.
    testsupport::WriteFile(
        sources / "v1" / "Lua" / "Game" / "GameMain.lua",
        "local Run = require('Common.Run')\n"
        "GameMain = {}\n"
        "function GameMain.Start()\n"
        "    local inside = Native.GameUtility.FullPathToAssetPath([[" +
            data +
            "]] .. '/Avatars/hero.png')\n"
            "    local outside = Native.GameUtility.FullPathToAssetPath('/elsewhere/hero.png')\n"
            "    Run.End(0, 'inside: ' .. tostring(inside) .. ', outside: ' .. tostring(outside))\n"
            "end\n"
            "function GameMain.Stop() end\n"
            "return GameMain\n");
    const DemoContent content(sources.Path());
    ASSERT_TRUE(content.Built()) << content.BuildOutput();
    const ProgramRun run =
        client.Run({"--content", content.Version1().string(), "--serve", content.Cdn().string()});
    EXPECT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.Contains("inside: Assets/Avatars/hero.png, outside: nil")) << run.output;
}

} // namespace
