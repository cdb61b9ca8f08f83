/*
 * Checks that the translation keys are complete and computes the request signature: the key texts,
 * app id, language and timestamp are joined without separators, hashed with OpenSSL's MD5 and
 * written as hexadecimal.
 */
#include "Scripts/Common/Components/Translate/TranslateSign.h"

#include <openssl/evp.h>

#include <algorithm>

namespace {
constexpr char kHexDigits[] = "0123456789abcdef";
}

bool TranslateKeys::Complete() const {
    return appId != 0 && !headerValue.empty() &&
           std::none_of(signTexts.begin(), signTexts.end(),
                        [](const std::string& text) { return text.empty(); });
}

std::optional<std::string> TranslateSign(const TranslateKeys& keys, std::string_view targetLanguage,
                                         int64_t timestamp) {
    std::string input;
    input.append(keys.signTexts[0]).append(std::to_string(keys.appId)).append(keys.signTexts[1]);
    input.append(targetLanguage).append(keys.signTexts[2]).append(std::to_string(timestamp));
    input.append(keys.signTexts[3]);

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // EVP_Digest returns 1 on success and sets size, which is 16 for MD5 and so gives 32 digits.
    if (EVP_Digest(input.data(), input.size(), digest, &size, EVP_md5(), nullptr) != 1)
        return std::nullopt;
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // The high half comes first: byte 0xa5 becomes "a", then "5".
        hex.push_back(kHexDigits[digest[i] >> 4]);
        hex.push_back(kHexDigits[digest[i] & 0x0f]);
    }
    return hex;
}
