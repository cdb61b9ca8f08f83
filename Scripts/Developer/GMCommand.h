#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The side that executes a developer command; stored as its integer.
enum class GMType : int32_t {
    客户端 = 0, // client command
    服务器 = 1, // server command
};

// One developer command as the configuration assets list it.
struct GMCommand {
    std::string name;
    std::string name_en;
    std::string code;
    bool isParam = false;
    bool isNotExported = false;
    GMType type = GMType::客户端;
    std::string description;
    std::vector<std::string> parameters;
    std::string tag;

    // A copy without the group name, which belongs to the group the copy lands in.
    GMCommand Clone() const;
    GMCommand& Clone(GMCommand& gmCommand) const;
};

struct GMCommandTag {
    std::string name;
    std::string name_en;
    std::vector<GMCommand> list;
};

// A loose list of commands, created empty.
struct GMList {
    std::vector<GMCommand> list;
};
