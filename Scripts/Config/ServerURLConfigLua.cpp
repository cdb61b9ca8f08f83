#include "Scripts/Config/ServerURLConfig.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"

void BindServerURL(lua::Environment& environment) {
    lua::Class<ServerURL>(environment.State(), "ServerURL", lua::Semantics::Value)
        .Field("url", &ServerURL::url)
        .Field("loginUrl", &ServerURL::loginUrl)
        .Field("https", &ServerURL::https)
        .Field("groupName", &ServerURL::groupName)
        .Field("serverId", &ServerURL::serverId)
        .Field("owner", &ServerURL::owner);
}
