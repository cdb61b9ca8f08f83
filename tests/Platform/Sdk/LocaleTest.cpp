/*
 * Checks how culture names split into language and region, how the engine's language name becomes
 * a SystemLanguage code, and that the device identifier is the engine's. These settings are static
 * and no fixture guards them, so each test that changes one resets it at the end.
 */
#include "Platform/Sdk/Locale.h"

#include "Platform/Engine/AppInfo.h"

#include <gtest/gtest.h>

namespace sdk {
namespace {

TEST(LocaleTest, LanguageAndRegionOfCultureNames) {
    struct Case {
        const char* culture;
        const char* language;
        const char* region;
    };
    // The region is the two-letter part, upper-cased, after either separator: "de_at" gives AT. A
    // script such as Hans is skipped, and the numeric 419 yields no region.
    const std::vector<Case> cases = {
        {"en-US", "en", "US"}, {"pt-BR", "pt", "BR"}, {"zh-Hans-CN", "zh", "CN"}, {"de_at", "de", "AT"},
        {"en", "en", ""},      {"", "", ""},          {"es-419", "es", ""},       {"sr-Latn", "sr", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.culture);
        EXPECT_EQ(Locale::LanguageName(c.culture), c.language);
        EXPECT_EQ(Locale::RegionName(c.culture), c.region);
    }
}

TEST(LocaleTest, CultureNameIsSettableAndResets) {
    Locale::SetCultureName("fr-FR");
    EXPECT_EQ(Locale::CultureName(), "fr-FR");
    Locale::Reset();
    EXPECT_EQ(Locale::CultureName(), "en-US");
}

TEST(LocaleTest, SystemLanguageCodeFollowsTheEngineLanguageName) {
    struct Case {
        const char* name;
        SystemLanguage code;
        int32_t value;
    };
    // The numeric values are pinned too, so an enumerator inserted before one of these would be
    // noticed. An unrecognised name falls back to Unknown.
    const std::vector<Case> cases = {
        {"Afrikaans", SystemLanguage::Afrikaans, 0},
        {"English", SystemLanguage::English, 10},
        {"SerboCroatian", SystemLanguage::SerboCroatian, 31},
        {"ChineseSimplified", SystemLanguage::ChineseSimplified, 40},
        {"Hindi", SystemLanguage::Hindi, 42},
        {"Klingon", SystemLanguage::Unknown, 43},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is changed on each round without a reset, so the lookup has to read the current
        // value and not a remembered one.
        engine::AppInfo::Current().systemLanguage = c.name;
        EXPECT_EQ(Locale::GetSystemLanguage(), c.code);
        EXPECT_EQ(static_cast<int32_t>(Locale::GetSystemLanguage()), c.value);
    }
    engine::AppInfo::Reset();
}

TEST(LocaleTest, DeviceIdentifierIsTheEngines) {
    engine::DeviceInfo::Current().deviceUniqueIdentifier = "abc123";
    EXPECT_EQ(Locale::DeviceUniqueIdentifier(), "abc123");
    engine::DeviceInfo::Reset();
}

} // namespace
} // namespace sdk
