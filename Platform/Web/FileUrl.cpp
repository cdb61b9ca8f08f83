/*
 * Builds file urls from paths and checks that a file url names a place under the built-in folder.
 * The check lets curl parse the url and decode its path, then compares canonical paths component
 * by component. The folder is shared state behind a mutex and is handed out as a copy.
 */
#include "Platform/Web/FileUrl.h"

#include "Platform/Web/Headers.h"
#include "Platform/Web/WebTexts.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <mutex>

namespace web {
namespace {

std::mutex rootLock;
std::filesystem::path builtinRoot;

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string TakeCurlString(char* text) {
    std::string result = text ? text : "";
    // The text was allocated by curl and must go back through curl_free, which accepts null.
    curl_free(text);
    return result;
}

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    // Whole components are compared, so with root /app/data the path /app/data/x is inside but
    // /app/data2 is not, though it shares the prefix as text.
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    // A root with a trailing slash ends in an empty component; stopping at that one still counts
    // as a full match.
    return rootEnd == root.end() || (std::next(rootEnd) == root.end() && rootEnd->empty());
}

} // namespace

void SetBuiltinFolder(const std::filesystem::path& root) {
    std::lock_guard lock(rootLock);
    builtinRoot = root;
}

std::filesystem::path GetBuiltinFolder() {
    std::lock_guard lock(rootLock);
    return builtinRoot;
}

std::string MakeFileUrl(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = std::string(texts::kFileScheme) + "://";
    // Unsigned, because isalnum does not accept negative values and the shift below must give an
    // index from 0 to 15.
    for (unsigned char c : std::filesystem::absolute(file).generic_string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            // A space is 0x20: the high half gives 2 and the low half 0, so it becomes %20.
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

bool IsFileUrl(std::string_view url) {
    const size_t colon = url.find(':');
    return colon != std::string_view::npos && EqualsIgnoreCase(url.substr(0, colon), texts::kFileScheme);
}

bool CheckFileUrl(const std::string& url, std::string& error) {
    const std::filesystem::path root = GetBuiltinFolder();
    if (root.empty()) {
        error = texts::kFileNoFolder + url;
        return false;
    }
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    char* raw = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_PATH, &raw, CURLU_URLDECODE) != CURLUE_OK) {
        error = texts::kFileBadUrl + url;
        return false;
    }
    const std::string path = TakeCurlString(raw);
    // An absent or empty host passes, as does the local host name in any case; another host is
    // refused.
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &raw, 0) == CURLUE_OK) {
        const std::string host = TakeCurlString(raw);
        if (!host.empty() && !EqualsIgnoreCase(host, texts::kLocalHost)) {
            error = texts::kFileBadUrl + url;
            return false;
        }
    }
    // Canonical forms resolve "..", percent-encoded dots and links before the comparison.
    std::error_code ignored;
    // The weak form accepts a path whose last parts do not exist, so a missing file is still
    // judged by its place.
    const auto canonicalRoot = std::filesystem::weakly_canonical(root, ignored);
    const auto canonicalPath = std::filesystem::weakly_canonical(path, ignored);
    if (path.find('\0') != std::string::npos || !IsInside(canonicalPath, canonicalRoot)) {
        error = texts::kFileOutsideFolder + url;
        return false;
    }
    return true;
}

} // namespace web
