/*
 * Runs the real client program with spoiled content or bad arguments and checks how it ends. Each
 * BadUse prepares a private copy of the content, returns the arguments and names a text the output
 * must contain. BadUseTest compares the content and CDN folders before and after the run, and
 * expects an empty working folder. The script error test stands apart because its fault sits in
 * the sources, so it needs a content build of its own.
 */
#include "tests/e2e/DemoContent.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A copy of the version 1 content folder that a case may spoil.
class ContentCopy {
public:
    explicit ContentCopy(const fs::path& original) {
        fs::copy(original, Path(), fs::copy_options::recursive);
    }
    fs::path Path() const { return dir / "content"; }
    fs::path AppConfig() const { return Path() / "StreamingAssets" / "Resources" / "AppConfig.json"; }

private:
    // Owns the folder on disk, so the copy must live until the client has run and the states have
    // been compared.
    testsupport::TempDir dir;
};

// The message is matched as a part of the output, so it can leave out varying text such as
// temporary paths.
struct BadUse {
    std::string name;
    // Spoils the content copy; gives the arguments after --data.
    std::function<std::vector<std::string>(const ContentCopy&, const DemoContent&)> prepare;
    std::string message;
};

// GoogleTest finds this by overload and prints the case's name where it would otherwise dump the
// object's bytes.
void PrintTo(const BadUse& use, std::ostream* out) {
    *out << use.name;
}

const std::vector<BadUse> kBadUses = {
    {"missing content folder",
     [](const ContentCopy& copy, const DemoContent&) {
         // Nothing creates this subfolder, so the path is certain to be missing while its parent
         // exists.
         return std::vector<std::string>{"--content", (copy.Path() / "nowhere").string()};
     },
     "gameclient: the content folder"},
    {"app configuration that is no JSON",
     [](const ContentCopy& copy, const DemoContent&) {
         // The array and the object are left open, so parsing fails; the expected message then
         // speaks of a missing configuration, not of a refused one.
         testsupport::WriteFile(copy.AppConfig(), "{\"ResURL\": [");
         return std::vector<std::string>{"--content", copy.Path().string()};
     },
     "the app configuration AppConfig is missing from"},
    {"app configuration of the wrong shape",
     [](const ContentCopy& copy, const DemoContent&) {
         // This parses, unlike the case above, but holds a number where a text belongs. The
         // message gives the path to the element: $.ResURL[0] is the 7.
         testsupport::WriteFile(copy.AppConfig(), R"({"ResURL": [7]})");
         return std::vector<std::string>{"--content", copy.Path().string()};
     },
     "is refused: $.ResURL[0]: expected a text"},
    {"unreachable CDN",
     [](const ContentCopy& copy, const DemoContent&) {
         // Port 1 on loopback refuses connections at once.
         return std::vector<std::string>{"--content",          copy.Path().string(), "--version-url",
                                         "http://127.0.0.1:1", "--resource-url",     "http://127.0.0.1:1"};
     },
     "the update stopped with GetVersionFailed"},
    {"app identity naming another package",
     [](const ContentCopy& copy, const DemoContent&) {
         // Identifier and version are well formed, so the package name is the one thing left to
         // object to.
         testsupport::WriteFile(
             copy.Path() / "App.json",
             R"({"identifier": "com.example.gameclient", "version": "1.0.0", "package": "Other"})");
         return std::vector<std::string>{"--content", copy.Path().string()};
     },
     "App.json names the package Other, but the client loads the package DefaultPackage"},
    {"app identity without a dotted version",
     [](const ContentCopy& copy, const DemoContent&) {
         testsupport::WriteFile(
             copy.Path() / "App.json",
             R"({"identifier": "com.example.gameclient", "version": "one", "package": "DefaultPackage"})");
         return std::vector<std::string>{"--content", copy.Path().string()};
     },
     "the version \"one\" is not a dotted version"},
    {"app identity without an identifier",
     [](const ContentCopy& copy, const DemoContent&) {
         testsupport::WriteFile(copy.Path() / "App.json",
                                R"({"version": "1.0.0", "package": "DefaultPackage"})");
         return std::vector<std::string>{"--content", copy.Path().string()};
     },
     "is refused: \"identifier\" must be a non-empty text"},
    {"app identity too large to be one",
     [](const ContentCopy& copy, const DemoContent&) {
         // The 1 << 20 leading spaces make 1,048,576 bytes, well over the limit of 65,536. JSON
         // allows leading white space, so the text would still parse and only its size can be the
         // reason for refusal.
         testsupport::WriteFile(
             copy.Path() / "App.json",
             std::string(1 << 20, ' ') +
                 R"({"identifier": "com.example.gameclient", "version": "1.0.0", "package": "DefaultPackage"})");
         return std::vector<std::string>{"--content", copy.Path().string()};
     },
     "is larger than 65536 bytes"},
    {"usage error",
     [](const ContentCopy& copy, const DemoContent&) {
         return std::vector<std::string>{"--content", copy.Path().string(), "--frames", "many"};
     },
     "gameclient: bad value for --frames: many"},
};

class BadUseTest : public ::testing::TestWithParam<BadUse> {};

TEST_P(BadUseTest, EndsWithAClearMessageAndWritesNothingOutsideTheDataFolder) {
    // The built content is shared by the cases and must stay unchanged; each case spoils only its
    // own copy.
    const DemoContent& content = DemoContent::Shared();
    ASSERT_TRUE(content.Built()) << content.BuildOutput();
    ContentCopy copy(content.Version1());
    const std::vector<std::string> arguments = GetParam().prepare(copy, content);
    // Taken after prepare, so the case's own spoiling is part of the starting state and only
    // changes made by the run show up.
    const FolderState before = StateOf(copy.Path());
    const FolderState cdnBefore = StateOf(content.Cdn());
    ClientRun client;
    const ProgramRun run = client.Run(arguments);
    // Checked apart from the status, so that a client that hangs is told from one that ends with
    // an error.
    EXPECT_FALSE(run.timedOut) << run.output;
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_TRUE(run.Contains(GetParam().message)) << run.output;
    if (fs::exists(copy.Path())) {
        EXPECT_EQ(StateOf(copy.Path()), before);
    }
    EXPECT_EQ(StateOf(content.Cdn()), cdnBefore);
    EXPECT_TRUE(client.WorkingFolderFiles().empty());
}

// Test names may hold only letters, digits and underscores, so "missing content folder" becomes
// "missing_content_folder". Names must also stay distinct after this replacement. The cast is
// needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cases, BadUseTest, ::testing::ValuesIn(kBadUses), [](const auto& info) {
    std::string name;
    for (char c : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// A game module that fails when it starts: the run stops at start-up with the script's error.
TEST(ScriptErrorTest, AScriptErrorInTheGameModuleEndsTheRunAtStartUp) {
    testsupport::TempDir sources;
    fs::copy(DemoContent::Sources(), sources.Path(), fs::copy_options::recursive);
    const fs::path gameMain = sources / "v1" / "Lua" / "Game" / "GameMain.lua";
    // The module loads and returns its table as usual, so the failure comes from calling Start and
    // not from loading the script.
    testsupport::WriteFile(gameMain, "GameMain = {}\n"
                                     "function GameMain.Start() error('the castle is on fire') end\n"
                                     "function GameMain.Stop() end\n"
                                     "return GameMain\n");
    // Built from the changed copy instead of DemoContent::Shared(), which other tests in this
    // program rely on.
    const DemoContent broken(sources.Path());
    ASSERT_TRUE(broken.Built()) << broken.BuildOutput();
    const FolderState before = StateOf(broken.Version1());
    ClientRun client;
    const ProgramRun run =
        client.Run({"--content", broken.Version1().string(), "--serve", broken.Cdn().string()});
    EXPECT_FALSE(run.timedOut) << run.output;
    // Stricter than the table's cases, which accept any status but 0.
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(run.Contains("gameclient: the game scripts failed at start-up")) << run.output;
    EXPECT_TRUE(run.Contains("the castle is on fire")) << run.output;
    EXPECT_EQ(StateOf(broken.Version1()), before);
    EXPECT_TRUE(client.WorkingFolderFiles().empty());
}

} // namespace
