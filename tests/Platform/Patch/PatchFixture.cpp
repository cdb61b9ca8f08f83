#include "tests/Platform/Patch/PatchFixture.h"

#include <algorithm>
#include <bzlib.h>
#include <fstream>
#include <iterator>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace patchtest {

TempFolder::TempFolder() {
    std::random_device seed;
    root = std::filesystem::temp_directory_path() /
           ("patch_tests." + std::to_string(::getpid()) + "." + std::to_string(seed()));
    std::filesystem::create_directories(root);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

bool PeerToolsPresent() {
    return ::access(kBsdiff, X_OK) == 0 && ::access(kBspatch, X_OK) == 0;
}

int RunProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

Bytes Bzip(const Bytes& raw) {
    auto room = static_cast<unsigned>(raw.size() + raw.size() / 100 + 600);
    Bytes packed(room);
    // libbz2 refuses a null source even when it is empty.
    std::vector<char> source(raw.begin(), raw.end());
    source.reserve(1);
    if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(packed.data()), &room, source.data(),
                                 static_cast<unsigned>(source.size()), 9, 0, 0) != BZ_OK) {
        throw std::runtime_error("bzip2 compression failed");
    }
    packed.resize(room);
    return packed;
}

Bytes EncodeOffset(std::int64_t value) {
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    Bytes bytes(8);
    for (auto& byte : bytes) {
        byte = static_cast<unsigned char>(magnitude & 0xFF);
        magnitude >>= 8;
    }
    if (value < 0) {
        bytes[7] |= 0x80;
    }
    return bytes;
}

Bytes EncodeEntries(const std::vector<RawEntry>& entries) {
    Bytes raw;
    for (const RawEntry& entry : entries) {
        for (std::int64_t value : {entry.diffLength, entry.extraLength, entry.seek}) {
            const Bytes encoded = EncodeOffset(value);
            raw.insert(raw.end(), encoded.begin(), encoded.end());
        }
    }
    return raw;
}

Bytes AssemblePatch(const Bytes& control, const Bytes& diff, const Bytes& extra, std::int64_t newSize) {
    Bytes patch{'B', 'S', 'D', 'I', 'F', 'F', '4', '0'};
    for (std::int64_t value :
         {static_cast<std::int64_t>(control.size()), static_cast<std::int64_t>(diff.size()), newSize}) {
        const Bytes encoded = EncodeOffset(value);
        patch.insert(patch.end(), encoded.begin(), encoded.end());
    }
    for (const Bytes* block : {&control, &diff, &extra}) {
        patch.insert(patch.end(), block->begin(), block->end());
    }
    return patch;
}

} // namespace patchtest
