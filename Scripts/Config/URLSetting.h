#pragma once

#include "Scripts/Config/ConfigTexts.h"

#include <string>
#include <string_view>

namespace lua {
class Environment;
}

// URLs that the scripts fill in at run time and read back; main thread only.
class URLSetting {
public:
    static std::string SERVER_RESOURCE_URL;
    static std::string APP_DOWNLOAD_URL;
    static std::string LOGIN_URL;
    static std::string REPORT_ERROR_URL;
    static std::string SERVER_LIST_URL;
    static std::string NOTICE_URL;

    static constexpr std::string_view START_UP_URL = config_texts::kStartUpUrl;
};

void BindURLSetting(lua::Environment& environment);
