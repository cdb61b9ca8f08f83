#pragma once

#include "tests/e2e/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A game's content (the demo's, the template's, or a copy of one), built by the games' build script:
// the two content folders and the CDN folder.
class DemoContent {
public:
    // Builds the demo's sources (or a copy of them) into a fresh temporary folder.
    explicit DemoContent(const std::filesystem::path& sources);

    bool Built() const { return built; }
    const std::string& BuildOutput() const { return buildOutput; }
    std::filesystem::path Version1() const { return dir / "out" / "v1"; }
    std::filesystem::path Version2() const { return dir / "out" / "v2"; }
    std::filesystem::path Cdn() const { return dir / "out" / "cdn"; }

    // The demo's sources in the source tree.
    static std::filesystem::path Sources();
    // The template game's sources in the source tree.
    static std::filesystem::path TemplateSources();
    // Shared by the tests of one program.
    static const DemoContent& Shared();

private:
    testsupport::TempDir dir;
    bool built = false;
    std::string buildOutput;
};

// Each line of the story appears in the run's output, after the one before it.
void ExpectStory(const ProgramRun& run, const std::vector<std::string>& story);

// Every file below a folder with its size and time, to show that a run left it alone.
using FolderState = std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>>;
FolderState StateOf(const std::filesystem::path& folder);

// One run of gameclient in its own working folder, with its own data folder beside it.
class ClientRun {
public:
    ClientRun();

    std::filesystem::path DataFolder() const { return dir / "data"; }
    std::filesystem::path WorkingFolder() const { return dir / "cwd"; }
    ProgramRun Run(const std::vector<std::string>& arguments) const;
    // Files the last run left in its working folder (nothing is expected there).
    std::vector<std::string> WorkingFolderFiles() const;

private:
    testsupport::TempDir dir;
};
