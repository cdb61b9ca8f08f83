/*
 * Reads the version file's JSON into VersionInfo entries and looks an entry up by app id. Parse
 * checks the outer shape, passes each list element to EntryFromJson, and turns JSON exceptions
 * from any depth into an error text. Parse takes its text as given, so a caller that wants the
 * clean-up runs CleanText first.
 */
#include "Scripts/GameLaunch/PatchManager/VersionInfo.h"

#include "Scripts/Common/Utility/ReplaceAll.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A missing or null member leaves the field's default in place, so it is no error. A member of a
// type that cannot be converted makes get_to throw, which ends the whole Parse.
template <class T> void Take(const json& entry, const char* name, T& field) {
    auto found = entry.find(name);
    if (found != entry.end() && !found->is_null())
        found->get_to(field);
}

VersionInfo EntryFromJson(const json& entry) {
    // Throws the library's own exception type so that the catch in Parse reports it like any other
    // JSON error.
    if (!entry.is_object())
        throw json::type_error::create(302, "a version entry is not an object", &entry);
    VersionInfo info;
    Take(entry, "bundleId", info.bundleId);
    Take(entry, "version", info.version);
    Take(entry, "res", info.res);
    Take(entry, "latestRes", info.latestRes);
    Take(entry, "appUrl", info.appUrl);
    Take(entry, "rv", info.rv);
    Take(entry, "server", info.server);
    Take(entry, "loginType", info.loginType);
    Take(entry, "sr", info.sr);
    Take(entry, "gf", info.gf);
    Take(entry, "videoBlackList", info.videoBlackList);
    return info;
}

} // namespace

std::string VersionInfos::CleanText(std::string text) {
    // Each replacement works on the result of the one before, so the order of the table matters.
    for (const auto& [from, to] : patch_texts::kVersionTextReplacements)
        text = ReplaceAll(std::move(text), from, to);
    return text;
}

std::optional<VersionInfos> VersionInfos::Parse(std::string_view text, std::string& error) {
    try {
        const json document = json::parse(text);
        auto list =
            document.is_object() ? document.find(std::string(patch_texts::kVersionsMember)) : document.end();
        if (!document.is_object() || list == document.end() || !list->is_array()) {
            error = std::string(patch_texts::kErrNoList);
            return std::nullopt;
        }
        VersionInfos infos;
        // One bad entry fails the file: the entries read so far are dropped with infos and nothing
        // partial is returned.
        for (const json& entry : *list)
            infos.versions.push_back(EntryFromJson(entry));
        return infos;
    } catch (const json::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

// With duplicate ids the earlier entry wins. The pointer leads into versions, so it is valid only
// while this object lives and the vector is not changed.
const VersionInfo* VersionInfos::Find(std::string_view appId) const {
    for (const VersionInfo& info : versions)
        if (info.bundleId == appId)
            return &info;
    return nullptr;
}
