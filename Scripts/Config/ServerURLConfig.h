#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lua {
class Environment;
}

// One server as the scripts read it.
struct ServerURL {
    std::string url;
    std::string loginUrl;
    bool https = false;
    std::string groupName;
    int32_t serverId = 0;
    std::string owner;
};

struct URLGroup {
    std::string name;
    bool https = false;
    std::vector<ServerURL> list;
};

// The server list asset: groups of servers that the scripts read through the launcher.
class ServerURLConfig {
public:
    std::vector<URLGroup> groups;

    // Every server of every group, in order, each carrying its group's https flag and name (the
    // stored entries are updated too).
    std::vector<ServerURL> GetAllServerURL();

    // The asset from its JSON form; none, with the reason, for a document of the wrong shape.
    static std::optional<ServerURLConfig> FromJson(const nlohmann::json& document, std::string& error);
};

// Registers ServerURL (a record the scripts read, copied each time it crosses).
void BindServerURL(lua::Environment& environment);
