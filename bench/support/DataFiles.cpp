/*
 * Writes reproducible random files and compares two files, both one block at a time so that memory
 * use does not grow with file size.
 */
#include "bench/support/DataFiles.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <vector>

namespace benchsupport {

namespace {
constexpr uint64_t kBlockBytes = 1 << 20;
}

void WriteRandomFile(const std::filesystem::path& path, uint64_t size, uint64_t seed) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    std::mt19937_64 random(seed);
    std::vector<uint64_t> block(kBlockBytes / sizeof(uint64_t));
    // The last block is cut to what is left: 2.5 MiB goes out as 1, 1 and 0.5 MiB.
    for (uint64_t written = 0; written < size; written += kBlockBytes) {
        for (auto& word : block) {
            word = random();
        }
        out.write(reinterpret_cast<const char*>(block.data()),
                  static_cast<std::streamsize>(std::min(size - written, kBlockBytes)));
    }
}

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::ifstream left(a, std::ios::binary);
    std::ifstream right(b, std::ios::binary);
    std::vector<char> leftBlock(kBlockBytes);
    std::vector<char> rightBlock(kBlockBytes);
    while (left && right) {
        left.read(leftBlock.data(), static_cast<std::streamsize>(leftBlock.size()));
        right.read(rightBlock.data(), static_cast<std::streamsize>(rightBlock.size()));
        // A short read still holds valid bytes, so gcount limits the comparison; different counts
        // mean different lengths.
        if (left.gcount() != right.gcount() ||
            !std::equal(leftBlock.begin(), leftBlock.begin() + left.gcount(), rightBlock.begin())) {
            return false;
        }
    }
    // Two empty files are equal, while a file that cannot be opened never reaches eof and gives
    // false.
    return left.eof() && right.eof();
}

} // namespace benchsupport
