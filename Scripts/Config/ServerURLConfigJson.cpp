#include "Scripts/Config/ConfigReader.h"
#include "Scripts/Config/ConfigTexts.h"
#include "Scripts/Config/ServerURLConfig.h"

namespace {

namespace texts = config_texts;

void ReadServer(ConfigReader& reader, const nlohmann::json& node, const std::string& path,
                ServerURL& server) {
    if (!reader.RequireObject(node, path))
        return;
    reader.Field(node, path, texts::kServerUrl, server.url);
    reader.Field(node, path, texts::kServerLoginUrl, server.loginUrl);
    reader.Field(node, path, texts::kServerHttps, server.https);
    reader.Field(node, path, texts::kServerGroupName, server.groupName);
    reader.Field(node, path, texts::kServerId, server.serverId);
    reader.Field(node, path, texts::kServerOwner, server.owner);
}

void ReadGroup(ConfigReader& reader, const nlohmann::json& node, const std::string& path, URLGroup& group) {
    if (!reader.RequireObject(node, path))
        return;
    reader.Field(node, path, texts::kGroupName, group.name);
    reader.Field(node, path, texts::kGroupHttps, group.https);
    const nlohmann::json* list = reader.List(node, path, texts::kGroupList);
    if (!list)
        return;
    std::string listPath = ConfigReader::MemberPath(path, texts::kGroupList);
    for (size_t i = 0; i < list->size() && !reader.Failed(); ++i)
        ReadServer(reader, (*list)[i], ConfigReader::IndexPath(listPath, i), group.list.emplace_back());
}

} // namespace

std::optional<ServerURLConfig> ServerURLConfig::FromJson(const nlohmann::json& document, std::string& error) {
    error.clear();
    ConfigReader reader(error);
    std::string root(texts::kRoot);
    ServerURLConfig config;
    if (!reader.RequireObject(document, root))
        return std::nullopt;
    const nlohmann::json* groups = reader.List(document, root, texts::kGroups);
    std::string groupsPath = ConfigReader::MemberPath(root, texts::kGroups);
    for (size_t i = 0; groups && i < groups->size() && !reader.Failed(); ++i)
        ReadGroup(reader, (*groups)[i], ConfigReader::IndexPath(groupsPath, i), config.groups.emplace_back());
    if (reader.Failed())
        return std::nullopt;
    return config;
}
