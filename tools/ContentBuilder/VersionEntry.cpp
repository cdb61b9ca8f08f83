/*
 * Updates one app's entry in a JSON file that holds a list of versions, taking the resource
 * versions from the manifests of two builds. The app version and both builds must be usable before
 * the file is even read; the whole document is then changed in memory and written back through a
 * temporary file. A failure before the final rename leaves the old file in place. Ordered JSON
 * keeps the members of the other entries in the order they were read.
 */
#include "tools/ContentBuilder/VersionEntry.h"

#include "Scripts/GameLaunch/PatchManager/DottedVersion.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "tools/ContentBuilder/BuilderTexts.h"
#include "tools/ContentBuilder/BuiltVersion.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <unistd.h>

namespace contentbuilder {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

const std::string kVersions(patch_texts::kVersionsMember);

// A new entry: every member the client reads, the ones the builder does not know empty or zero.
Json NewEntry(const VersionOptions& options) {
    using namespace texts;
    return Json{{KeyBundleId, options.appId},
                {KeyAppVersion, ""},
                {KeyRes, ""},
                {KeyLatestRes, ""},
                {KeyAppUrl, ""},
                {KeyRv, options.appVersion},
                {KeyServer, 0},
                {KeyLoginType, 0},
                {KeySr, 0},
                {KeyGf, 0},
                {KeyVideoBlackList, ""}};
}

std::optional<Json> ReadVersionFile(const fs::path& path, std::string& error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // A missing file counts as an empty list, so the first run creates it.
        return Json{{kVersions, Json::array()}};
    }
    std::ifstream in(path, std::ios::binary);
    // With exceptions off, bad JSON gives a discarded value instead of throwing. The tests below
    // run from left to right, so the list is looked up only in an object.
    Json document = Json::parse(in, nullptr, false);
    if (!in.is_open() || document.is_discarded() || !document.is_object() || !document.contains(kVersions) ||
        !document[kVersions].is_array()) {
        error = fmt::format(fmt::runtime(texts::ErrVersionFile), path.string(), kVersions,
                            document.is_discarded() ? std::string(texts::ErrNotJson) : document.type_name());
        return std::nullopt;
    }
    return document;
}

Json& EntryOf(Json& versions, const VersionOptions& options) {
    for (Json& entry : versions) {
        // An entry without the id yields null and does not match; of several with the same id, the
        // first is used.
        if (entry.is_object() && entry.value(texts::KeyBundleId, Json()) == options.appId) {
            return entry;
        }
    }
    versions.push_back(NewEntry(options));
    return versions.back();
}

// Replaces the file through a temporary one beside it, so a failed write leaves the old file.
bool WriteText(const fs::path& path, const std::string& text, std::string& error) {
    const fs::path temp = fmt::format(fmt::runtime(texts::TempFileFormat), path.string(), getpid());
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
    }
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffered text, so a full disk shows in the stream's state before the
    // rename can replace the old file.
    out.close();
    if (out) {
        fs::rename(temp, path, ec);
    }
    if (!out || ec) {
        fs::remove(temp, ec);
        error = fmt::format(fmt::runtime(texts::ErrWrite), path.string());
        return false;
    }
    return true;
}

} // namespace

std::optional<WrittenEntry> WriteVersionEntry(const VersionOptions& options, std::string& error) {
    if (!DottedVersion::Parse(options.appVersion)) {
        error = fmt::format(fmt::runtime(texts::ErrNotDotted), texts::OptAppVersion, options.appVersion);
        return std::nullopt;
    }
    const auto versions = LoadVersionPair(options.oldFolder, options.newFolder, error);
    // A failed load skips the read, so error keeps the reason of the first failure.
    auto document = versions ? ReadVersionFile(options.versionFile, error) : std::nullopt;
    if (!document) {
        return std::nullopt;
    }
    const WrittenEntry written{versions->oldVersion.manifest.version, versions->newVersion.manifest.version};
    Json& entry = EntryOf((*document)[kVersions], options);
    // Set for new and existing entries alike; the other members of an existing entry keep their
    // values.
    entry[texts::KeyAppVersion] = options.appVersion;
    entry[texts::KeyRes] = written.res;
    entry[texts::KeyLatestRes] = written.latestRes;
    if (!WriteText(options.versionFile, document->dump(2) + "\n", error)) {
        return std::nullopt;
    }
    return written;
}

} // namespace contentbuilder
