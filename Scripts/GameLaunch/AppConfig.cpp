/*
 * Picks the URL for a numbered try by shifting the index by the stored preferred number and
 * wrapping it round the list. UpdatePriorityUrlIndex stores the entry a try reached, so later
 * tries begin there.
 */
#include "Scripts/GameLaunch/AppConfig.h"

#include "Scripts/GameLaunch/AppConfigTexts.h"

#include "Platform/Engine/Preferences.h"

namespace {

namespace texts = app_config_texts;

int64_t PreferredNumber() {
    int stored = engine::Preferences::GetInt(std::string(texts::kPriorityUrlIndexKey), 1);
    return stored < 1 ? 1 : stored;
}

// (index + p - 1) mod n, never negative and free of overflow for any 64-bit index.
size_t Rotate(int64_t index, int64_t preferred, size_t count) {
    const int64_t n = static_cast<int64_t>(count);
    // Both terms are reduced before the addition, which keeps the sum small: index 2 with
    // preferred number 3 and 4 entries gives (2 + 2) % 4 = 0.
    int64_t a = index % n;
    int64_t b = (preferred - 1) % n;
    int64_t sum = (a + b) % n;
    return static_cast<size_t>(sum < 0 ? sum + n : sum);
}

} // namespace

std::string AppConfig::GetVersionInfoURL(int64_t index) const {
    if (VersionInfoURL.empty())
        return {};
    return VersionInfoURL[Rotate(index, PreferredNumber(), VersionInfoURL.size())] +
           std::string(texts::kVersionFileSuffix);
}

std::string AppConfig::GetResURL(int64_t index) const {
    if (ResURL.empty())
        return {};
    return ResURL[Rotate(index, PreferredNumber(), ResURL.size())];
}

void AppConfig::UpdatePriorityUrlIndex(int64_t index) {
    if (VersionInfoURL.empty())
        return;
    // Resolved with the old preference before it is overwritten; afterwards the same index can
    // mean another entry.
    size_t entry = Rotate(index, PreferredNumber(), VersionInfoURL.size());
    engine::Preferences::SetInt(std::string(texts::kPriorityUrlIndexKey), static_cast<int>(entry + 1));
    engine::Preferences::Save();
}
