#include "Scripts/Config/ConfigReader.h"

#include <fmt/format.h>

#include <limits>

void ConfigReader::Fail(std::string_view format, const std::string& path, std::string_view detail) {
    if (Failed())
        return;
    error = fmt::vformat(format, fmt::make_format_args(path, detail));
}

bool ConfigReader::RequireObject(const nlohmann::json& node, const std::string& path) {
    if (node.is_object())
        return true;
    Fail(config_texts::kNotAnObject, path);
    return false;
}

const nlohmann::json* ConfigReader::Member(const nlohmann::json& object, std::string_view name) const {
    if (Failed())
        return nullptr;
    auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

void ConfigReader::Field(const nlohmann::json& object, const std::string& path, std::string_view name,
                         bool& value) {
    const nlohmann::json* member = Member(object, name);
    if (!member)
        return;
    if (!member->is_boolean())
        return Fail(config_texts::kNotABool, MemberPath(path, name));
    value = member->get<bool>();
}

void ConfigReader::Field(const nlohmann::json& object, const std::string& path, std::string_view name,
                         std::string& value) {
    const nlohmann::json* member = Member(object, name);
    if (!member)
        return;
    if (!member->is_string())
        return Fail(config_texts::kNotAText, MemberPath(path, name));
    value = member->get<std::string>();
}

void ConfigReader::Field(const nlohmann::json& object, const std::string& path, std::string_view name,
                         int32_t& value) {
    const nlohmann::json* member = Member(object, name);
    if (!member)
        return;
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    if (member->is_number_unsigned() && member->get<uint64_t>() <= static_cast<uint64_t>(high)) {
        value = static_cast<int32_t>(member->get<uint64_t>());
        return;
    }
    if (member->is_number_integer() && !member->is_number_unsigned()) {
        int64_t number = member->get<int64_t>();
        if (number >= low && number <= high) {
            value = static_cast<int32_t>(number);
            return;
        }
    }
    Fail(config_texts::kNotAnInt, MemberPath(path, name));
}

void ConfigReader::Field(const nlohmann::json& object, const std::string& path, std::string_view name,
                         std::vector<std::string>& value) {
    const nlohmann::json* list = List(object, path, name);
    if (!list)
        return;
    std::vector<std::string> texts;
    std::string listPath = MemberPath(path, name);
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        if (!entry.is_string())
            return Fail(config_texts::kNotAText, IndexPath(listPath, i));
        texts.push_back(entry.get<std::string>());
    }
    value = std::move(texts);
}

const nlohmann::json* ConfigReader::List(const nlohmann::json& object, const std::string& path,
                                         std::string_view name) {
    const nlohmann::json* member = Member(object, name);
    if (!member)
        return nullptr;
    if (!member->is_array()) {
        Fail(config_texts::kNotAList, MemberPath(path, name));
        return nullptr;
    }
    return member;
}

std::string ConfigReader::MemberPath(const std::string& path, std::string_view name) {
    return fmt::format(fmt::runtime(config_texts::kMemberPath), path, name);
}

std::string ConfigReader::IndexPath(const std::string& path, size_t index) {
    return fmt::format(fmt::runtime(config_texts::kIndexPath), path, index);
}
