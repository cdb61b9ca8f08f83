#pragma once

#include "Scripts/Config/ConfigTexts.h"
#include "Scripts/Config/Utf8Encoding.h"

#include <string_view>

// Fixed names shared by the launcher, the asset start-up, the patch manager and the animation helpers.
class GameDefine {
public:
    static constexpr std::string_view DefaultPackage = config_texts::kDefaultPackage;
    static constexpr std::string_view InitialPackageTag = config_texts::kInitialPackageTag;
    static constexpr std::string_view DefaultIdleName = config_texts::kDefaultIdleName;
    static constexpr std::string_view DefaultWalkName = config_texts::kDefaultWalkName;
    static constexpr std::string_view DefaultRunName = config_texts::kDefaultRunName;
    static constexpr std::string_view PlatformFolderIos = config_texts::kPlatformFolderIos;
    static constexpr std::string_view PlatformFolderOther = config_texts::kPlatformFolderOther;

    static const Utf8Encoding UTF8_NO_BOM;
};
