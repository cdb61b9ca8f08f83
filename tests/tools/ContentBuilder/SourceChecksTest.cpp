/*
 * Checks which sources the package builder refuses before it writes anything, and what its error
 * says. The parameterized test lays out a source folder from a Case, builds it and looks for the
 * expected parts in the error. The two plain tests cover a source that must build and the search
 * for the key texture. Each run has its own temporary folder, with the recipe in
 * source/package.json.
 */
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"
#include "tools/ContentBuilder/ContentBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The lua group turns encoding off, so these builds need no key texture. The notes group is raw,
// which keeps its files away from the Lua syntax check.
constexpr const char* kRecipe = R"({
  "package": "DefaultPackage",
  "version": "1.0.0",
  "groups": [
    {"name": "lua", "folder": "Lua", "address": "path", "type": "text", "encoded": false},
    {"name": "notes", "folder": "Notes", "raw": true}
  ]
})";

struct Case {
    std::string name;
    // Paths relative to the source folder, each mapped to the text of the file.
    std::map<std::string, std::string> files;
    // Folders to create without putting a file in them.
    std::vector<std::string> folders;
    // Every part must be in the error.
    std::vector<std::string> error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<Case> kCases = {
    {"a Lua syntax error names the file and the line",
     {{"Lua/Game/Main.lua", "local x = 1\nfunction broken(\nreturn x\n"}, {"Notes/a.txt", "n"}},
     {},
     {"Lua syntax error in Lua/Game/Main.lua:3:"}},
    {"a Lua syntax error names the whole file name however long",
     {{"Lua/Game/Interface/Windows/Inventory/Details/ItemTooltipPanel.lua", "x = (\n"}, {"Notes/a.txt", "n"}},
     {},
     {"Lua syntax error in Lua/Game/Interface/Windows/Inventory/Details/ItemTooltipPanel.lua:2:"}},
    {"a group folder that does not exist",
     {{"Lua/Main.lua", "return 1"}},
     {},
     {"The group notes names the folder", "Notes, which does not exist"}},
    {"a group folder without a file",
     {{"Lua/Main.lua", "return 1"}},
     {"Notes/empty"},
     {"The group notes names the folder", "Notes, which holds no file"}},
};

class SourceChecksTest : public ::testing::TestWithParam<Case> {};

TEST_P(SourceChecksTest, RefusesTheSourceAndWritesNothing) {
    testsupport::TempDir dir;
    const fs::path source = dir / "source";
    testsupport::WriteFile(source / "package.json", kRecipe);
    for (const auto& [name, text] : GetParam().files)
        testsupport::WriteFile(source / name, text);
    for (const std::string& folder : GetParam().folders)
        fs::create_directories(source / folder);
    std::string error;
    EXPECT_FALSE(
        contentbuilder::BuildPackage({source.string(), (dir / "out").string(), std::string()}, error));
    for (const std::string& part : GetParam().error)
        EXPECT_NE(error.find(part), std::string::npos) << part << " not in: " << error;
    // The output folder itself must be absent, so a refusal has to come before it is created.
    EXPECT_FALSE(fs::exists(dir / "out"));
}

// The case names contain spaces and cannot serve as test names, so the tests are numbered and
// PrintTo supplies the readable text.
INSTANTIATE_TEST_SUITE_P(Sources, SourceChecksTest, ::testing::ValuesIn(kCases));

TEST(SourceChecks, ValidScriptsAndOtherTextsBuild) {
    testsupport::TempDir dir;
    const fs::path source = dir / "source";
    testsupport::WriteFile(source / "package.json", kRecipe);
    testsupport::WriteFile(source / "Lua/Main.lua", "local t = {}\nreturn t\n");
    // Both this text and the raw a.lua have an open bracket that a Lua parser would reject. They
    // build because a file is parsed only if it is a script in a group that is not raw.
    testsupport::WriteFile(source / "Lua/readme.txt", "not Lua (at all");
    testsupport::WriteFile(source / "Notes/a.lua", "raw files are not parsed (");
    std::string error;
    EXPECT_TRUE(contentbuilder::BuildPackage({source.string(), (dir / "out").string(), std::string()}, error))
        << error;
}

TEST(SourceChecks, AMissingKeyTextureNamesTheFolderLookedIn) {
    testsupport::TempDir dir;
    const fs::path source = dir / "source";
    // Unlike kRecipe, this group does not say "encoded": false, and the build then asks for the
    // key texture.
    testsupport::WriteFile(source / "package.json",
                           R"({"package": "DefaultPackage", "version": "1.0.0",
                               "groups": [{"name": "lua", "folder": "Lua", "type": "text"}]})");
    testsupport::WriteFile(source / "Lua/Main.lua", "return 1");
    fs::create_directories(dir / "resources");
    std::string error;
    EXPECT_FALSE(contentbuilder::BuildPackage(
        {source.string(), (dir / "out").string(), (dir / "resources").string()}, error));
    EXPECT_NE(error.find("needs the key texture (a picture named BundleKey such as BundleKey.png) in " +
                         fs::absolute(dir / "resources").string()),
              std::string::npos)
        << error;
    // Emptied so that the second search cannot match text left by the first build.
    error.clear();
    EXPECT_FALSE(
        contentbuilder::BuildPackage({source.string(), (dir / "out").string(), std::string()}, error));
    EXPECT_NE(error.find("no --resources folder was given, so it was looked for in the working folder " +
                         fs::current_path().string()),
              std::string::npos)
        << error;
}

} // namespace
