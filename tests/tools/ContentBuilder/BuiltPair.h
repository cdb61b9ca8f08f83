#pragma once

#include "Platform/Assets/Manifest.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <map>
#include <string>

namespace buildertest {

using Files = std::map<std::string, std::string>;

// Two builds of a small package: text bundles one per file under Code/ and raw files under Media/.
class BuiltPair {
public:
    BuiltPair(const Files& oldFiles, const Files& newFiles, const std::string& oldVersion = "1.0.0",
              const std::string& newVersion = "2.0.0");

    bool Built() const { return built; }
    const std::string& Error() const { return error; }
    std::filesystem::path Old() const { return dir / "v1"; }
    std::filesystem::path New() const { return dir / "v2"; }
    std::filesystem::path Cdn() const { return dir / "cdn"; }
    std::filesystem::path Scratch() const { return dir / "scratch"; }
    const assets::Manifest& OldManifest() const { return oldManifest; }
    const assets::Manifest& NewManifest() const { return newManifest; }

    // Builds one more version into a folder of its own.
    static bool Build(const std::filesystem::path& root, const std::string& version, const Files& files,
                      assets::Manifest& manifest, std::string& error);

private:
    testsupport::TempDir dir;
    assets::Manifest oldManifest;
    assets::Manifest newManifest;
    bool built = false;
    std::string error;
};

// Every entry of a zip archive by name; empty when it cannot be read.
Files ReadArchive(const std::filesystem::path& archive);

} // namespace buildertest
