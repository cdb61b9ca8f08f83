/*
 * Writes two sets of files out as package sources and runs the content builder on each, keeping
 * both manifests for the tests. The recipe names only the groups that the files use. ReadArchive
 * goes the other way and turns a zip into the same name-to-bytes map, so results can be compared
 * directly.
 */
#include "tests/tools/ContentBuilder/BuiltPair.h"

#include "tests/support/Files.h"
#include "tools/ContentBuilder/ContentBuilder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <zip.h>

#include <algorithm>
#include <vector>

namespace fs = std::filesystem;

namespace buildertest {
namespace {

// Doubled braces are literal ones for fmt; {0} is the version and {1} the joined groups. The group
// texts need no doubling because they are inserted as arguments.
constexpr const char* kRecipe = R"({{"package": "DefaultPackage", "version": "{0}", "groups": [{1}]}})";
constexpr const char* kCodeGroup =
    R"({"name": "code", "folder": "Code", "pack": "file", "type": "text", "encoded": false})";
constexpr const char* kMediaGroup = R"({"name": "media", "folder": "Media", "raw": true})";

// The builder refuses a group folder without files, so only the groups that the files use are named.
std::string Groups(const Files& files) {
    const auto uses = [&](const std::string& folder) {
        return std::any_of(files.begin(), files.end(),
                           [&](const auto& file) { return file.first.starts_with(folder); });
    };
    std::vector<std::string> groups;
    if (uses("Code/"))
        groups.emplace_back(kCodeGroup);
    if (uses("Media/"))
        groups.emplace_back(kMediaGroup);
    return fmt::format("{}", fmt::join(groups, ", "));
}

} // namespace

BuiltPair::BuiltPair(const Files& oldFiles, const Files& newFiles, const std::string& oldVersion,
                     const std::string& newVersion) {
    // The second build is skipped when the first fails, so error keeps the first reason. The Cdn
    // folder is not created here, so its existence shows that something was written to it.
    built = Build(Old(), oldVersion, oldFiles, oldManifest, error) &&
            Build(New(), newVersion, newFiles, newManifest, error);
    fs::create_directories(Scratch());
}

bool BuiltPair::Build(const fs::path& root, const std::string& version, const Files& files,
                      assets::Manifest& manifest, std::string& error) {
    // The sources lie beside the output: a root ending in v1 reads from v1-source.
    const fs::path source = root.string() + "-source";
    testsupport::WriteFile(source / "package.json",
                           fmt::format(fmt::runtime(kRecipe), version, Groups(files)));
    for (const auto& [name, text] : files)
        testsupport::WriteFile(source / name, text);
    auto result = contentbuilder::BuildPackage({source.string(), root.string(), std::string()}, error);
    if (result)
        manifest = std::move(*result);
    return result.has_value();
}

Files ReadArchive(const fs::path& archive) {
    Files entries;
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (zip == nullptr)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_file_t* file = zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat) == 0
                               ? zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0)
                               : nullptr;
        if (file == nullptr)
            continue;
        // The size comes from the entry's stat; an entry that cannot be read in full is left out
        // of the map.
        std::string bytes(stat.size, '\0');
        if (zip_fread(file, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()))
            entries[stat.name] = std::move(bytes);
        zip_fclose(file);
    }
    zip_discard(zip);
    return entries;
}

} // namespace buildertest
