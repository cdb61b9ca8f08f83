/*
 * Answers locale and device questions from two sources: a culture name held here behind a lock,
 * and the engine's app and device data. LanguageName and RegionName touch neither; they split the
 * text they are given into subtags and pick one by position and shape.
 */
#include "Platform/Sdk/Locale.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Sdk/SdkTexts.h"

#include <array>
#include <cctype>
#include <mutex>
#include <vector>

namespace sdk {
namespace {
// Ties the table's length to the enum, since lookup casts an index to a code. It catches a missing
// entry but not a swapped one.
static_assert(texts::kLanguageNames.size() == static_cast<size_t>(SystemLanguage::Unknown) + 1);

struct State {
    std::mutex lock;
    std::string cultureName{texts::kDefaultCultureName};
};

State& Current() {
    static State state;
    return state;
}

std::vector<std::string_view> Subtags(std::string_view name) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the end to flush the last piece. An empty name thus yields one empty
    // part, so callers may use front() unchecked.
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == texts::kCultureSeparator ||
            name[i] == texts::kCultureSeparatorAlt) {
            parts.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool IsAlpha(std::string_view text) {
    // The cast matters because isalpha is undefined for negative char values.
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return false;
    // Empty text doesn't count as alphabetic, so LanguageName("") falls through to an empty
    // result.
    return !text.empty();
}

std::string Cased(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

std::string Locale::CultureName() {
    std::lock_guard guard(Current().lock);
    return Current().cultureName;
}

void Locale::SetCultureName(std::string name) {
    std::lock_guard guard(Current().lock);
    Current().cultureName = std::move(name);
}

SystemLanguage Locale::GetSystemLanguage() {
    // The match is exact, including case.
    const std::string& name = engine::AppInfo::Current().systemLanguage;
    for (size_t i = 0; i < texts::kLanguageNames.size(); ++i)
        if (texts::kLanguageNames[i] == name)
            return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

std::string Locale::DeviceUniqueIdentifier() {
    return engine::DeviceInfo::Current().deviceUniqueIdentifier;
}

void Locale::Reset() {
    SetCultureName(std::string(texts::kDefaultCultureName));
}

std::string Locale::LanguageName(std::string_view cultureName) {
    auto parts = Subtags(cultureName);
    return IsAlpha(parts.front()) ? Cased(parts.front(), false) : std::string();
}

std::string Locale::RegionName(std::string_view cultureName) {
    auto parts = Subtags(cultureName);
    // Skips the language at index 0, then takes the first two-letter part: "zh-Hans-CN" passes
    // over "Hans" and gives "CN".
    for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i].size() == 2 && IsAlpha(parts[i]))
            return Cased(parts[i], true);
    return {};
}

} // namespace sdk
