#include "Scripts/Config/ServerURLConfig.h"

std::vector<ServerURL> ServerURLConfig::GetAllServerURL() {
    std::vector<ServerURL> servers;
    for (URLGroup& group : groups) {
        for (ServerURL& server : group.list) {
            server.https = group.https;
            server.groupName = group.name;
            servers.push_back(server);
        }
    }
    return servers;
}
