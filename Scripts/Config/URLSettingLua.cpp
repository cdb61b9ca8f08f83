#include "Scripts/Config/URLSetting.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"

namespace {

// A read-write static property over one of the settings.
template <std::string* Setting> void AddSetting(lua::Class<URLSetting>& setting, const std::string& name) {
    setting.StaticProperty(
        name, [] { return *Setting; }, [](const std::string& value) { *Setting = value; });
}

} // namespace

void BindURLSetting(lua::Environment& environment) {
    lua::Class<URLSetting> setting(environment.State(), "URLSetting");
    AddSetting<&URLSetting::SERVER_RESOURCE_URL>(setting, "SERVER_RESOURCE_URL");
    AddSetting<&URLSetting::APP_DOWNLOAD_URL>(setting, "APP_DOWNLOAD_URL");
    AddSetting<&URLSetting::LOGIN_URL>(setting, "LOGIN_URL");
    AddSetting<&URLSetting::REPORT_ERROR_URL>(setting, "REPORT_ERROR_URL");
    AddSetting<&URLSetting::SERVER_LIST_URL>(setting, "SERVER_LIST_URL");
    AddSetting<&URLSetting::NOTICE_URL>(setting, "NOTICE_URL");
    setting.StaticProperty("START_UP_URL", [] { return std::string(URLSetting::START_UP_URL); });
}
