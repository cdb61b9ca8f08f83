#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace patchtest {

inline constexpr char kBsdiff[] = "/usr/bin/bsdiff";
inline constexpr char kBspatch[] = "/usr/bin/bspatch";

using Bytes = std::vector<unsigned char>;

struct RawEntry {
    std::int64_t diffLength;
    std::int64_t extraLength;
    std::int64_t seek;
};

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return (root / name).string(); }
    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};

bool PeerToolsPresent();
// Runs program with args (no shell) and returns its exit status, or -1 when it could not run.
int RunProgram(const std::vector<std::string>& argv);

Bytes ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const Bytes& data);
std::vector<std::string> FolderNames(const std::filesystem::path& folder);

Bytes Bzip(const Bytes& raw);
Bytes EncodeOffset(std::int64_t value);
Bytes EncodeEntries(const std::vector<RawEntry>& entries);
// A patch from already compressed blocks; the header lengths are taken from the blocks.
Bytes AssemblePatch(const Bytes& control, const Bytes& diff, const Bytes& extra, std::int64_t newSize);

} // namespace patchtest
