#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The keys the translation service gave this app; unset until configured.
struct TranslateKeys {
    int32_t appId = 0;
    std::array<std::string, 4> signTexts;
    std::string headerValue;

    // True only when every key is set; requests are sent only then.
    bool Complete() const;
};

// MD5, as 32 lower-case hexadecimal digits, over the first sign text, the app id, the second
// sign text, the target language, the third sign text, the timestamp and the fourth sign text;
// none when the digest could not be made.
std::optional<std::string> TranslateSign(const TranslateKeys& keys, std::string_view targetLanguage,
                                         int64_t timestamp);
