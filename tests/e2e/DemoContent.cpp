/*
 * Builds game content with the build script and runs the client on it, for the end-to-end tests.
 * Both go through RunProgram with a time limit and give back status and output instead of judging
 * them. StateOf and ExpectStory then help a test compare folders and check the output's order.
 */
#include "tests/e2e/DemoContent.h"

#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;

namespace {

constexpr auto kBuildLimit = std::chrono::seconds(120);
constexpr auto kRunLimit = std::chrono::seconds(120);

} // namespace

DemoContent::DemoContent(const fs::path& sources) {
    fs::create_directories(dir / "build");
    // The game folder's build.sh runs this script on itself; a copy of the folder is built by it directly.
    const fs::path script = fs::path(GC_SOURCE_DIR) / "content" / "build-game.sh";
    const ProgramRun run = RunProgram(
        "/bin/bash", {script.string(), sources.string(), GC_CONTENTBUILDER, (dir / "out").string()},
        dir / "build", kBuildLimit);
    // A failed build does not throw; callers check Built() before using the folders.
    built = run.status == 0;
    buildOutput = run.output;
}

fs::path DemoContent::Sources() {
    return fs::path(GC_SOURCE_DIR) / "content" / "demo";
}

fs::path DemoContent::TemplateSources() {
    return fs::path(GC_SOURCE_DIR) / "content" / "template";
}

const DemoContent& DemoContent::Shared() {
    // Built on the first call and kept until the program exits, so tests that share it pay for one
    // build.
    static const std::unique_ptr<DemoContent> shared = std::make_unique<DemoContent>(Sources());
    return *shared;
}

// The search resumes behind the last match, so a line listed twice must appear twice. A failed
// ASSERT leaves only this function; the calling test goes on.
void ExpectStory(const ProgramRun& run, const std::vector<std::string>& story) {
    size_t at = 0;
    for (const std::string& line : story) {
        const size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << run.output;
        at = found + line.size();
    }
}

FolderState StateOf(const fs::path& folder) {
    FolderState state;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Paths are kept relative to the folder, and directories themselves are not recorded.
        if (entry.is_regular_file())
            state[entry.path().lexically_relative(folder).string()] = {entry.file_size(),
                                                                       entry.last_write_time()};
    }
    return state;
}

ClientRun::ClientRun() {
    // Only the working folder is made here; the data folder is left to the run.
    fs::create_directories(WorkingFolder());
}

ProgramRun ClientRun::Run(const std::vector<std::string>& arguments) const {
    std::vector<std::string> all{"--data", DataFolder().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProgram(GC_GAMECLIENT, all, WorkingFolder(), kRunLimit);
}

std::vector<std::string> ClientRun::WorkingFolderFiles() const {
    std::vector<std::string> files;
    // Unlike StateOf, this lists directories too, so even an empty folder left behind counts.
    for (const auto& entry : fs::recursive_directory_iterator(WorkingFolder()))
        files.push_back(entry.path().lexically_relative(WorkingFolder()).string());
    return files;
}
