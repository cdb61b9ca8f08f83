/*
 * Runs the content builder from the command line: three modes are recognised by their first
 * argument and take the rest themselves, while everything else goes through ParseCommandLine and a
 * switch to Build, Patch or Version. Those three print a summary and return 0 on success, or hand
 * the reason to ReportFailure, whose result becomes the exit code. A command line that cannot be
 * parsed gives 2.
 */
#include "tools/ContentBuilder/BuilderTexts.h"
#include "tools/ContentBuilder/CommandLine.h"
#include "tools/ContentBuilder/GPUSkinningMode.h"
#include "tools/ContentBuilder/GPUSkinningTexts.h"
#include "tools/ContentBuilder/ModeReport.h"
#include "tools/ContentBuilder/SdfFontMode.h"
#include "tools/ContentBuilder/SdfFontTexts.h"
#include "tools/ContentBuilder/WorldMapPack.h"
#include "tools/ContentBuilder/WorldMapTexts.h"

#include <fmt/format.h>

#include <cstdio>
#include <span>
#include <string_view>

namespace {

using namespace contentbuilder;

int Build(const BuildOptions& options) {
    std::string error;
    const auto manifest = BuildPackage(options, error);
    if (!manifest) {
        return ReportFailure(error);
    }
    fmt::print(fmt::runtime(texts::Built), manifest->package, manifest->version, manifest->bundles.size());
    fmt::print("\n");
    return 0;
}

int Patch(const PatchOptions& options) {
    std::string error;
    const auto archive = BuildPatchArchive(options, error);
    if (!archive) {
        return ReportFailure(error);
    }
    // The archive's content is listed before the summary line, and only once building has
    // succeeded.
    for (const std::string& line : archive->contents) {
        fmt::print("{}\n", line);
    }
    std::error_code ec;
    fmt::print(fmt::runtime(texts::PatchWritten), archive->path.string(),
               std::filesystem::file_size(archive->path, ec));
    fmt::print("\n");
    return 0;
}

int Version(const VersionOptions& options) {
    std::string error;
    const auto written = WriteVersionEntry(options, error);
    if (!written) {
        return ReportFailure(error);
    }
    // res is the older build's version and latestRes the newer one's, as the entry stores them.
    fmt::print(fmt::runtime(texts::VersionWritten), options.appId, options.versionFile, written->res,
               written->latestRes);
    fmt::print("\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // These modes must be matched before ParseCommandLine, which would otherwise receive their
    // arguments. argc is at least 2 inside each branch, so the span after the mode's name may be
    // empty but its length is never negative.
    if (argc > 1 && std::string_view(argv[1]) == sdf_texts::Mode) {
        return RunSdfFontMode(std::span<char* const>(argv + 2, static_cast<size_t>(argc - 2)));
    }
    if (argc > 1 && std::string_view(argv[1]) == skinning_texts::Mode) {
        return RunGPUSkinningMode(std::span<char* const>(argv + 2, static_cast<size_t>(argc - 2)));
    }
    if (argc > 1 && std::string_view(argv[1]) == world_map_texts::Mode) {
        return RunWorldMapMode(std::span<char* const>(argv + 2, static_cast<size_t>(argc - 2)));
    }
    std::string error;
    const auto command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!command) {
        fmt::print(stderr, fmt::runtime(texts::UsageError), error, texts::Usage);
        return 2;
    }
    switch (command->mode) {
    case Mode::Help:
        fmt::print("{}\n", texts::Help);
        return 0;
    case Mode::Build:
        return Build(command->build);
    case Mode::Patch:
        return Patch(command->patch);
    case Mode::Version:
        return Version(command->version);
    }
    // Reached only if the mode matches no case above.
    return 2;
}
