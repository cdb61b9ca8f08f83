#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sdk {

// The platform's system language codes.
enum class SystemLanguage : int32_t {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

// The device's locale and identity. The culture name is the current culture's (e.g. "en-US");
// the system language and the unique identifier are the engine's app and device data.
class Locale {
public:
    static std::string CultureName();
    static void SetCultureName(std::string name);
    // The code of engine::AppInfo's system language name; Unknown for a name outside the table.
    static SystemLanguage GetSystemLanguage();
    static std::string DeviceUniqueIdentifier();
    static void Reset();

    // The language subtag of a culture name, lower case ("pt-BR" -> "pt"); empty for "".
    static std::string LanguageName(std::string_view cultureName);
    // The two-letter region subtag, upper case ("zh-Hans-CN" -> "CN"); empty without one.
    static std::string RegionName(std::string_view cultureName);
};

} // namespace sdk
