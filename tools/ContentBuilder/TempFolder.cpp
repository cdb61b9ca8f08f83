/*
 * Makes a uniquely named folder and deletes it with everything inside when the owning object ends.
 */
#include "tools/ContentBuilder/TempFolder.h"

#include "tools/ContentBuilder/BuilderTexts.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace contentbuilder {
namespace fs = std::filesystem;

TempFolder::~TempFolder() {
    // path is set only after Create succeeds, so otherwise nothing is removed.
    if (!path.empty()) {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
}

bool TempFolder::Create(std::string& error) {
    std::error_code ec;
    const std::string pattern = (fs::temp_directory_path(ec) / texts::TempFolderPattern).string();
    // mkdtemp writes the final name over the pattern, so it needs a writable, null-terminated
    // copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (ec || mkdtemp(name.data()) == nullptr) {
        error = fmt::format(fmt::runtime(texts::ErrTempFolder), ec ? ec.message() : std::strerror(errno));
        return false;
    }
    path = name.data();
    return true;
}

} // namespace contentbuilder
