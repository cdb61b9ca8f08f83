#include "Scripts/Common/Utility/ZipEntryName.h"

#include <cctype>

namespace {

// Archives written on Windows may use backslashes between folders.
constexpr std::string_view kForeignSeparator = "\\";
constexpr std::string_view kSeparator = "/";
constexpr std::string_view kParent = "..";

constexpr const char* kEmpty = "empty name";
constexpr const char* kAbsolute = "absolute path";
constexpr const char* kEmptyComponent = "empty path component";
constexpr const char* kParentComponent = "\"..\" leaves the target folder";

std::string ReplaceSeparators(std::string_view name) {
    std::string result;
    result.reserve(name.size());
    for (size_t at = 0; at < name.size();) {
        if (name.substr(at).starts_with(kForeignSeparator)) {
            result += kSeparator;
            at += kForeignSeparator.size();
        } else {
            result += name[at++];
        }
    }
    return result;
}

bool HasDriveLetter(std::string_view name) {
    return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

} // namespace

std::optional<ZipEntryName> ZipEntryName::Parse(std::string_view raw, std::string& reason) {
    std::string name = ReplaceSeparators(raw);
    if (name.empty()) {
        reason = kEmpty;
        return std::nullopt;
    }
    if (name.starts_with(kSeparator) || HasDriveLetter(name)) {
        reason = kAbsolute;
        return std::nullopt;
    }
    ZipEntryName entry;
    if (name.ends_with(kSeparator)) {
        entry.isFolder = true;
        name.resize(name.size() - kSeparator.size());
    }
    std::string_view rest = name;
    for (;;) {
        const size_t cut = rest.find(kSeparator);
        const std::string_view component = rest.substr(0, cut);
        if (component.empty()) {
            reason = kEmptyComponent;
            return std::nullopt;
        }
        if (component == kParent) {
            reason = kParentComponent;
            return std::nullopt;
        }
        entry.relativePath /= std::string(component);
        if (cut == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(cut + kSeparator.size());
    }
    return entry;
}
