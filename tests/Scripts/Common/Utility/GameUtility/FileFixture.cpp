/*
 * Implements the file helpers that the tests build on; each resolves its relative path against the
 * fixture's temporary folder, so callers never spell out absolute paths here.
 */
#include "tests/Scripts/Common/Utility/GameUtility/FileFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

std::string FileFixture::Write(std::string_view relative, std::string_view content) const {
    fs::path path = temp / relative;
    fs::create_directories(path.parent_path());
    // Truncation lets a test write the same name again with shorter content, and binary mode keeps
    // line ends and zero bytes as given.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return path.string();
}

std::string FileFixture::Read(std::string_view relative) const {
    std::ifstream in(temp / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::perms FileFixture::Mode(std::string_view relative) const {
    // symlink_status does not follow links, so for a link this is the mode of the link itself.
    return fs::symlink_status(temp / relative).permissions();
}

std::vector<std::string> FileFixture::Entries(std::string_view relative) const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(temp / relative))
        names.push_back(entry.path().filename().string());
    // directory_iterator yields entries in an unspecified order; sorting lets tests compare
    // against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}
