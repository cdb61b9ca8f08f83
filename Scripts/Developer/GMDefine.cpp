#include "Scripts/Developer/GMDefine.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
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

} // namespace

bool GMDefine::GenGMLuaFile() const {
    namespace fs = std::filesystem;
    const fs::path target = fs::u8path(path);
    fs::path temporary = target;
    temporary += texts::kTempSuffix;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << texts::kGMLuaHeader << '\n';
        for (size_t i = 0; i < list.size(); ++i) {
            for (const GMCommand& command : list[i].list) {
                if (filterExported && command.isNotExported)
                    continue;
                out << texts::kGMLuaLinePrefix
                    << LuaLongString(RowJson(static_cast<int32_t>(i), list[i], command))
                    << texts::kGMLuaLineSuffix << '\n';
            }
        }
        out << texts::kGMLuaFooter << '\n';
        out.close();
        std::error_code ignored;
        if (!out) {
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}
