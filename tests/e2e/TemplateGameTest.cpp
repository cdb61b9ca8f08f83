#include "tests/e2e/DemoContent.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The template as docs/writing-a-game.md walks through it: version 1 updates to version 2 and
// restarts on it; the next run finds it up to date. The last two lines of each run are logged in the
// frame the scripts quit (the second by the quit notice), so they reach the log only because the
// relay drains at exit.
TEST(TemplateGameTest, UpdatesToTheSecondVersionAndKeepsItsSaveInTheDataFolder) {
    const DemoContent content(DemoContent::TemplateSources());
    ASSERT_TRUE(content.Built()) << content.BuildOutput();
    ClientRun client;
    const std::vector<std::string> arguments{"--content", content.Version1().string(), "--serve",
                                             content.Cdn().string(), "--fail-on-script-error"};
    const ProgramRun first = client.Run(arguments);
    EXPECT_EQ(first.status, 0) << first.output;
    ExpectStory(first,
                {"[template] version 1 started (resource version 1.0.0)",
                 "[template] update event StartUpdateRes", "[template] update event UpdateComplete",
                 "[template] version 1 stopped", "[template] version 2 started (resource version 2.0.0)",
                 "[template] update event IsUptodate", "[template] hello from version 2 (run 1)",
                 "gameclient: the game ended after"});
    const ProgramRun second = client.Run(arguments);
    EXPECT_EQ(second.status, 0) << second.output;
    ExpectStory(second, {"[template] version 2 started (resource version 2.0.0)",
                         "[template] hello from version 2 (run 2)", "[template] version 2 quits",
                         "gameclient: the game ended after"});
    EXPECT_FALSE(second.Contains("[error]")) << second.output;
    EXPECT_EQ(testsupport::ReadFile(client.DataFolder() / "template-runs.txt"), "2");
    EXPECT_TRUE(client.WorkingFolderFiles().empty());
}

// The page names every script of the template, so a script added or renamed there shows up here.
TEST(TemplateGameTest, TheGuideNamesEveryScriptOfTheTemplate) {
    const std::string guide = testsupport::ReadFile(fs::path(GC_SOURCE_DIR) / "docs" / "writing-a-game.md");
    ASSERT_FALSE(guide.empty());
    for (const auto& entry : fs::recursive_directory_iterator(DemoContent::TemplateSources())) {
        if (entry.path().extension() != ".lua" && entry.path().filename() != "package.json" &&
            entry.path().filename() != "App.json")
            continue;
        const std::string relative = entry.path().lexically_relative(DemoContent::TemplateSources()).string();
        EXPECT_NE(guide.find(relative), std::string::npos) << relative << " is not in docs/writing-a-game.md";
    }
}

// A script error in a per-frame function: with --fail-on-script-error the run ends with status 1 at
// once, the error logged with its traceback; without it the game goes on to its normal end.
TEST(TemplateGameTest, FailOnScriptErrorEndsTheRunAtTheFirstScriptError) {
    testsupport::TempDir sources;
    fs::copy(DemoContent::TemplateSources(), sources.Path(), fs::copy_options::recursive);
    testsupport::WriteFile(sources / "v1" / "Lua" / "Main.lua",
                           "SdkManager = {}\n"
                           "local frames = 0\n"
                           "function Update()\n"
                           "    frames = frames + 1\n"
                           "    if frames == 3 then error('the well ran dry') end\n"
                           "end\n");
    const DemoContent broken(sources.Path());
    ASSERT_TRUE(broken.Built()) << broken.BuildOutput();
    ClientRun client;
    const std::vector<std::string> plain{"--content", broken.Version1().string(), "--serve",
                                         broken.Cdn().string()};
    std::vector<std::string> failing = plain;
    failing.push_back("--fail-on-script-error");
    const ProgramRun stopped = client.Run(failing);
    EXPECT_EQ(stopped.status, 1) << stopped.output;
    EXPECT_TRUE(stopped.Contains("the well ran dry")) << stopped.output;
    EXPECT_TRUE(stopped.Contains("stack traceback:")) << stopped.output;
    EXPECT_TRUE(stopped.Contains("gameclient: stopped at the first script error (--fail-on-script-error): "
                                 "LuaUpdater.Update: "))
        << stopped.output;
    EXPECT_FALSE(stopped.Contains("[template] hello from version")) << stopped.output;
    const ProgramRun goesOn = client.Run(plain);
    EXPECT_EQ(goesOn.status, 0) << goesOn.output;
    EXPECT_TRUE(goesOn.Contains("the well ran dry")) << goesOn.output;
    EXPECT_TRUE(goesOn.Contains("[template] hello from version 2 (run 1)")) << goesOn.output;
}

} // namespace
