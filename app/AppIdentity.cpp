/*
 * Loads the app's identity from a JSON file in the content folder in two stages. ReadAppIdentity
 * checks size, syntax and the type of the members; ApplyAppIdentity then checks what the values
 * mean and writes to AppInfo::Current() last. An empty reason is what tells a missing file, which
 * counts as success, from a refused one.
 */
#include "app/AppIdentity.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Layers.h"
#include "Scripts/Config/GameDefine.h"
#include "Scripts/GameLaunch/PatchManager/DottedVersion.h"
#include "app/RunnerTexts.h"

#include <fmt/format.h>

#include <fstream>
#include <string_view>

namespace {

namespace texts = runner_texts;
namespace fs = std::filesystem;

// Treats a missing key, a value of another type and an empty string alike. The message names only
// the key; the caller wraps it together with the file.
std::optional<std::string> Member(const nlohmann::json& document, std::string_view key, std::string& error) {
    const auto found = document.find(key);
    if (found == document.end() || !found->is_string() || found->get<std::string>().empty()) {
        error = fmt::format(fmt::runtime(texts::kIdentityMember), key);
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace

std::optional<AppIdentity> ReadAppIdentity(const fs::path& contentFolder, std::string& error) {
    const fs::path file = contentFolder / texts::kIdentityFile;
    std::error_code ec;
    // Leaves `error` as it came, so a caller who has to tell this case from a refusal passes in an
    // empty string.
    if (!fs::exists(file, ec))
        return std::nullopt;
    // Checked before parsing, so an oversized file is not read; a size equal to the limit passes.
    const std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > texts::kMaxIdentityBytes) {
        error = fmt::format(fmt::runtime(texts::kIdentityTooLarge), file.string(), texts::kMaxIdentityBytes);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    // With exceptions off, bad syntax yields a discarded value, and so does a stream that did not
    // open.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = fmt::format(fmt::runtime(texts::kIdentityNotJson), file.string());
        return std::nullopt;
    }
    AppIdentity identity;
    for (auto [key, target] : {std::pair{texts::kIdentityId, &identity.identifier},
                               std::pair{texts::kIdentityVersion, &identity.version},
                               std::pair{texts::kIdentityPackage, &identity.package}}) {
        const auto value = Member(document, key, error);
        if (!value) {
            error = fmt::format(fmt::runtime(texts::kIdentityRefused), file.string(), error);
            return std::nullopt;
        }
        *target = *value;
    }
    // The table is optional, but a key that is present with null is refused: null in `layers`
    // already stands for a file that names none.
    if (const auto layers = document.find(texts::kIdentityLayers); layers != document.end()) {
        if (!layers->is_object()) {
            error =
                fmt::format(fmt::runtime(texts::kIdentityRefused), file.string(),
                            fmt::format(fmt::runtime(texts::kIdentityLayersShape), texts::kIdentityLayers));
            return std::nullopt;
        }
        identity.layers = *layers;
    }
    return identity;
}

bool ApplyAppIdentity(const fs::path& contentFolder, std::string& error) {
    // Kept apart from `error`, whose old content could otherwise turn a missing file into a
    // failure.
    std::string reason;
    const auto identity = ReadAppIdentity(contentFolder, reason);
    if (!identity) {
        error = reason;
        return reason.empty();
    }
    const std::string file = (contentFolder / texts::kIdentityFile).string();
    // Only a check: the version is stored as the text from the file.
    if (!DottedVersion::Parse(identity->version)) {
        error = fmt::format(fmt::runtime(texts::kIdentityBadVersion), file, identity->version);
        return false;
    }
    if (identity->package != GameDefine::DefaultPackage) {
        error = fmt::format(fmt::runtime(texts::kIdentityPackageMismatch), file, identity->package,
                            GameDefine::DefaultPackage);
        return false;
    }
    // Stands after the other checks, so a bad version or package leaves the layer table alone.
    if (!identity->layers.is_null() && !engine::Layers::Load(identity->layers)) {
        error = fmt::format(fmt::runtime(texts::kIdentityBadLayers), file);
        return false;
    }
    engine::AppInfo& app = engine::AppInfo::Current();
    app.identifier = identity->identifier;
    app.version = identity->version;
    return true;
}
