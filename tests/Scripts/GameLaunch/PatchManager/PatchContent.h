#pragma once

#include "Platform/Assets/Manifest.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace patchtest {

inline constexpr const char* kPackage = "DefaultPackage";
inline constexpr const char* kOldVersion = "1.0.0";
inline constexpr const char* kNewVersion = "2.0.0";

struct ContentOptions {
    // Text files changed between the versions (each becomes an A_B patch).
    int changedFiles = 3;
    // Size of the raw media file of the new version (a complete raw file in the archive).
    size_t rawBytes = 4096;
};

// Two versions of a package built by the content builder below `root`, and the patch archive
// between them: A_B patches (made by Debian's bsdiff) for changed bundles, the new bundle whole,
// the changed raw file whole, and the new manifest.
class PatchContent {
public:
    PatchContent(const std::filesystem::path& root, const ContentOptions& options);

    std::filesystem::path Builtin() const { return root / "v1" / "StreamingAssets"; }
    std::filesystem::path HostRoot() const { return root / "host"; }
    // Where the archive lies below the resource host: <platform folder>/<target>/<name>.
    std::filesystem::path ArchivePath() const;
    std::string ArchiveName() const;
    const assets::Manifest& OldManifest() const { return oldManifest; }
    const assets::Manifest& NewManifest() const { return newManifest; }
    // Relative path below the package sandbox -> file content, as a finished update must leave it.
    const std::map<std::string, std::string>& ExpectedCache() const { return expected; }
    // The text of a location in the new version.
    std::string NewText(const std::string& location) const;
    std::vector<std::string> Locations() const;
    void WriteVersionFile(const std::string& text) const;

private:
    void BuildVersion(const std::string& name, const std::string& version,
                      const std::map<std::string, std::string>& files, assets::Manifest& manifest);
    void BuildArchive();

    std::filesystem::path root;
    assets::Manifest oldManifest;
    assets::Manifest newManifest;
    std::map<std::string, std::string> newTexts;
    std::map<std::string, std::string> expected;
};

struct ListedFile {
    std::string fileName;
    std::string content;
};
// A manifest of the test package at `version` listing these files (raw unless they end in .bundle)
// with their true hash, size and CRC32.
assets::Manifest ManifestOf(const std::string& version, const std::vector<ListedFile>& files);
std::string ManifestFileName();
std::string Md5Hex(const std::string& bytes);
// bsdiff's sign-and-magnitude 64-bit numbers.
std::string BsdiffNumber(int64_t value);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);
// Every regular file below a folder, relative path -> content.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder);
// Runs Debian's bsdiff; false when it failed.
bool Bsdiff(const std::filesystem::path& oldFile, const std::filesystem::path& newFile,
            const std::filesystem::path& patchFile);
std::string VersionFile(const std::string& appId, const std::string& appVersion, const std::string& res,
                        const std::string& latestRes);

} // namespace patchtest
