#pragma once

#include "Scripts/Config/ConfigTexts.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reads the members of a configuration document into typed fields. A missing member keeps the
// field's default; a member of the wrong type records an error naming its path, and the first
// error is the one kept.
class ConfigReader {
public:
    explicit ConfigReader(std::string& error) : error(error) {}

    bool Failed() const { return !error.empty(); }
    void Fail(std::string_view format, const std::string& path, std::string_view detail = {});

    // False (and an error) when the node is not an object.
    bool RequireObject(const nlohmann::json& node, const std::string& path);

    void Field(const nlohmann::json& object, const std::string& path, std::string_view name, bool& value);
    void Field(const nlohmann::json& object, const std::string& path, std::string_view name,
               std::string& value);
    void Field(const nlohmann::json& object, const std::string& path, std::string_view name, int32_t& value);
    void Field(const nlohmann::json& object, const std::string& path, std::string_view name,
               std::vector<std::string>& value);

    // An enumeration written by the name of its value.
    template <class E, size_t N>
    void Field(const nlohmann::json& object, const std::string& path, std::string_view name, E& value,
               const std::array<std::pair<std::string_view, E>, N>& names) {
        std::string text;
        bool present = object.contains(name);
        Field(object, path, name, text);
        if (!present || Failed())
            return;
        for (const auto& [valueName, entry] : names) {
            if (valueName == text) {
                value = entry;
                return;
            }
        }
        Fail(config_texts::kUnknownName, MemberPath(path, name));
    }

    // The list under name; null when it is missing or (with an error) not a list.
    const nlohmann::json* List(const nlohmann::json& object, const std::string& path, std::string_view name);

    static std::string MemberPath(const std::string& path, std::string_view name);
    static std::string IndexPath(const std::string& path, size_t index);

private:
    const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) const;

    std::string& error;
};
