#include "Scripts/Developer/GMDefine.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

namespace texts = developer_texts;

std::string RowJson(int32_t tagIdx, const GMCommandTag& tag, const GMCommand& command) {
    nlohmann::ordered_json row;
    row[texts::kTagIdx] = tagIdx;
    row[texts::kTagName] = tag.name;
    row[texts::kTagNameEn] = tag.name_en;
    row[texts::kIsParam] = command.isParam;
    row[texts::kName] = command.name;
    row[texts::kNameEn] = command.name_en;
    row[texts::kDescription] = command.description;
    row[texts::kCode] = command.code;
    row[texts::kType] = static_cast<int32_t>(command.type);
    // Invalid UTF-8 in a configured text must not stop the tool half-way.
    return row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// `text` as a Lua long string whose bracket level does not occur in it. The closing bracket must first
// appear at the end, checked on the joined text so a text ending in "]=" cannot close early. Compact JSON
// carries no raw line breaks, which a long string would drop or rewrite.
std::string LuaLongString(std::string_view text) {
    for (size_t level = 0;; ++level) {
        const std::string close = "]" + std::string(level, '=') + "]";
        std::string joined(text);
        joined += close;
        if (joined.find(close) == text.size())
            return "[" + std::string(level, '=') + "[" + joined;
    }
}

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        text.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

} // namespace

bool GMDefine::GenGMLuaFile() const {
    namespace fs = std::filesystem;
    std::string text = std::string(texts::kGMLuaHeader) + '\n';
    for (size_t i = 0; i < list.size(); ++i) {
        for (const GMCommand& command : list[i].list) {
            if (filterExported && command.isNotExported)
                continue;
            text += texts::kGMLuaLinePrefix;
            text += LuaLongString(RowJson(static_cast<int32_t>(i), list[i], command));
            text += texts::kGMLuaLineSuffix;
            text += '\n';
        }
    }
    text += texts::kGMLuaFooter;
    text += '\n';

    const fs::path target = fs::u8path(path);
    fs::path temporary = target;
    temporary += texts::kTempSuffix;
    // A leftover of a killed run, or a link planted there, is removed (a link itself, not what it points
    // to) and the file is made anew and written through its own descriptor, never through a link.
    std::error_code error;
    fs::remove(temporary, error);
    if (error)
        return false;
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    bool written = WriteAll(descriptor, text);
    written = ::close(descriptor) == 0 && written;
    if (written)
        fs::rename(temporary, target, error);
    if (!written || error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}
